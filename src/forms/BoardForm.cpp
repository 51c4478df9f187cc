#include "forms/BoardForm.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <algorithm>

#include "forms/BoardView.h"
#include "forms/CardPicture.h"
#include "forms/CardPinsDialog.h"
#include "platform/Paths.h"
#include "project/CardPreview.h"
#include "project/ProgramFiles.h"
#include "project/ProjectLocation.h"
#include "project/ProjectPlan.h"
#include "project/SettingsLoading.h"
#include "ui_BoardForm.h"

namespace brenvale {
namespace {

// The block's texts are 8-bit; the widgets show them as Latin-1, and a text typed in the
// form is stored with at most the 127 bytes its field holds.
QString FromBlockText(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToBlockText(const QString& text) {
  return text.toLatin1().left(static_cast<qsizetype>(kTextFieldSize - 1)).toStdString();
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

BoardForm::BoardForm(std::unique_ptr<Board> board, const FormLayout& layout,
                     const BoardOffer& offer, QWidget* owner)
    : BoardForm(std::move(board), &layout, offer, owner) {}

BoardForm::BoardForm(std::unique_ptr<Board> board, const BoardOffer& offer, QWidget* owner)
    : BoardForm(std::move(board), nullptr, offer, owner) {}

BoardForm::BoardForm(std::unique_ptr<Board> board, const FormLayout* layout,
                     const BoardOffer& offer, QWidget* owner)
    : QWidget(owner), ui_(new Ui::BoardForm), board_(std::move(board)), owner_(owner) {
  ui_->setupUi(this);
  // The form keeps the toolkit's default font (12 px). The layouts' rectangles were drawn for a
  // 16 px font narrower than the platform's sans, in which "Prefix Name:" needs 103 px of its
  // 88 and "Save Setting" overflows its button; at 12 px every caption fits its rectangle.
  // The platform colour 15591915: red 235, green 233, blue 237.
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, QColor(235, 233, 237));
  setPalette(colours);
  if (layout) {
    ApplyLayout(*layout, offer);
  } else {
    LayOut(offer);
  }
  AddTextControl("ProjectName", ui_->EditProjectName);
  for (const HeaderControl& header : headers_) AddTextControl(header.prefixField, header.prefix);
  if (owner) owner->setWindowTitle(windowTitle());

  connect(ui_->ButtonSave, &QPushButton::clicked, this, &BoardForm::ButtonSaveClick);
  connect(ui_->ButtonLoad, &QPushButton::clicked, this, &BoardForm::ButtonLoadClick);
  connect(ui_->ButtonGen, &QPushButton::clicked, this, &BoardForm::ButtonGenClick);
  connect(ui_->ButtonExit, &QPushButton::clicked, this, &BoardForm::ButtonExitClick);
  connect(ui_->ButtonMainBoardSelect, &QPushButton::clicked, this,
          &BoardForm::ButtonMainBoardSelectClick);

  // Generate is the default button; Enter on a focused button presses that button.
  for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(true);
  ui_->ButtonGen->setDefault(true);
  FocusProjectName();

  files_ = LocateProgramFiles(CurrentHost().ExecutableDir());
  lastDir_ = files_.settingsFolder;
  if (const std::optional<Message> problem = LoadDefaultSettings(files_, *board_)) {
    CurrentHost().Show(*problem);
  }
  ShowBoard();
}

BoardForm::~BoardForm() = default;

BoardId BoardForm::Id() const { return board_->Id(); }

BoardView* BoardForm::Picture() const { return ui_->ImageBoard; }

// ---------------------------------------------------------------- widgets and block

CardId BoardForm::SelectedCard(const HeaderControl& control) const {
  const int index = std::max(0, control.combo->currentIndex());
  return static_cast<std::size_t>(index) < control.offered.size()
             ? control.offered[static_cast<std::size_t>(index)]
             : 0;
}

void BoardForm::CollectEdits(Board& board) const {
  BoardSettings& settings = board.Settings();
  settings.SetText("ProjectName", ToBlockText(ui_->EditProjectName->text()));
  for (const FlagControl& flag : flags_) settings.SetFlag(flag.field, flag.box->isChecked());
  for (const HeaderControl& header : headers_) {
    settings.SetNumber(header.cardField, SelectedCard(header));
    settings.SetText(header.prefixField, ToBlockText(header.prefix->text()));
  }
}

void BoardForm::CollectInto(Board& board) const {
  CollectEdits(board);
  for (const ChoiceControl& choice : choices_) {
    board.Settings().SetNumber(choice.field, std::max(0, choice.combo->currentIndex()));
  }
}

std::unique_ptr<Board> BoardForm::CollectedBoard() const {
  std::unique_ptr<Board> copy = board_->Clone();
  CollectInto(*copy);
  return copy;
}

void BoardForm::ShowHeaderCard(HeaderControl& control, const HeaderChoice& header) {
  if (control.offered != header.offered) FillCardCombo(control, header.offered);
  // A card the list does not offer leaves the combo box on its entry.
  const auto found = std::find(control.offered.begin(), control.offered.end(), header.card);
  if (found != control.offered.end()) {
    control.combo->setCurrentIndex(static_cast<int>(found - control.offered.begin()));
  }
}

void BoardForm::ShowFlagsAndChoices() {
  const BoardSettings& settings = board_->Settings();
  for (FlagControl& flag : flags_) flag.box->setChecked(settings.Number(flag.field) != 0);
  for (ChoiceControl& choice : choices_) {
    choice.combo->setCurrentIndex(static_cast<int>(settings.Number(choice.field)));
  }
}

void BoardForm::ShowBoard() {
  // The block is sound (only such a block is ever loaded); a flag that a rule holds is ticked.
  board_->ApplyFlagRules();
  ui_->EditProjectName->setText(FromBlockText(board_->Settings().ProjectName()));
  ShowFlagsAndChoices();
  const std::vector<HeaderChoice> headers = board_->Headers();
  for (HeaderControl& control : headers_) {
    const HeaderChoice& header = headers[control.headerIndex];
    ShowHeaderCard(control, header);
    // A header on "None" shows no prefix.
    control.prefix->setText(control.combo->currentIndex() != 0 ? FromBlockText(header.prefix)
                                                               : QString());
  }
  UpdatePicturesAndHighlights();
  MarkRefusedTexts();
}

void BoardForm::ShowChoices(const std::string& block) {
  board_->Settings().Decode(block);
  ShowBoard();
}

void BoardForm::ShowRuleOutcome(const std::vector<HeaderChoice>& before) {
  ShowFlagsAndChoices();
  const std::vector<HeaderChoice> headers = board_->Headers();
  for (HeaderControl& control : headers_) {
    const HeaderChoice& header = headers[control.headerIndex];
    const HeaderChoice& old = before[control.headerIndex];
    ShowHeaderCard(control, header);
    if (header.card != old.card || header.prefix != old.prefix) {
      control.prefix->setText(FromBlockText(header.prefix));
    }
  }
  UpdatePicturesAndHighlights();
  MarkRefusedTexts();
}

void BoardForm::AddTextControl(const std::string& field, QLineEdit* edit) {
  // The mark's icon is fetched the first time a text is refused: finding it in the icon theme
  // takes thousands of file lookups, which no start-up should wait for.
  QAction* mark = edit->addAction(QIcon(), QLineEdit::TrailingPosition);
  mark->setVisible(false);
  texts_.push_back({field, edit, mark});
  connect(edit, &QLineEdit::textEdited, this, &BoardForm::MarkRefusedTexts);
}

void BoardForm::MarkRefusedTexts() {
  const std::unique_ptr<Board> typed = CollectedBoard();
  for (const TextControl& text : texts_) {
    const std::optional<Problem> problem = CheckTextField(*typed, text.field);
    const QString reason =
        problem ? QString::fromLocal8Bit(problem->message +
                                         (problem->reason.empty() ? "" : " " + problem->reason))
                : QString();
    text.edit->setProperty("refused", problem.has_value());
    text.edit->setToolTip(reason);
    text.edit->setAccessibleDescription(reason);
    text.mark->setToolTip(reason);
    if (problem && text.mark->icon().isNull()) {
      text.mark->setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
    }
    text.mark->setVisible(problem.has_value());
    QPalette colours;
    if (problem) {
      colours = text.edit->palette();
      colours.setColor(QPalette::Base, QColor(255, 228, 225));
    }
    text.edit->setPalette(colours);
  }
}

void BoardForm::UpdatePicturesAndHighlights() {
  BoardView* view = ui_->ImageBoard;
  const std::vector<std::string> locked = board_->LockedFlags();
  for (const FlagControl& flag : flags_) {
    // A flag a rule holds cannot be unticked.
    flag.box->setEnabled(!Contains(locked, flag.field));
    view->SetHighlightVisible(flag.shape, flag.box->isChecked());
  }
  for (const HeaderControl& header : headers_) {
    LoadCardPicture(header.image, SelectedCard(header));
    view->SetHighlightVisible(header.shape, header.combo->currentIndex() > 0);
  }
  for (const ChoiceControl& choice : choices_) {
    for (const auto& [entry, shape] : choice.entryShapes) {
      view->SetHighlightVisible(shape, choice.combo->currentIndex() == entry);
    }
  }
}

// ---------------------------------------------------------------- the widgets' events

void BoardForm::CheckBoxClick() {
  CollectInto(*board_);
  const std::vector<HeaderChoice> before = board_->Headers();
  board_->ApplyFlagRules();
  ShowRuleOutcome(before);
}

void BoardForm::ComboBoxHeaderChange() {
  CollectInto(*board_);
  UpdatePicturesAndHighlights();
  // A prefix is checked with the card it goes before.
  MarkRefusedTexts();
}

void BoardForm::ComboBoxChoiceChange(const ChoiceControl& control, int entry) {
  // The block keeps the entry it had until the board's rule moves it.
  CollectEdits(*board_);
  const std::vector<HeaderChoice> before = board_->Headers();
  const std::vector<Board::DroppedCard> dropped = board_->ChangeChoice(control.field, entry);
  ShowRuleOutcome(before);
  for (const Board::DroppedCard& card : dropped) CurrentHost().Show(card.warning);
}

void BoardForm::ShowCardPins(const HeaderControl& control) {
  const std::unique_ptr<Board> collected = CollectedBoard();
  const HeaderChoice header = collected->Headers()[control.headerIndex];
  CardPinsDialog dialog(PreviewCard(*collected, header.number, header.card, header.prefix), this);
  dialog.exec();
}

bool BoardForm::eventFilter(QObject* watched, QEvent* event) {
  const bool click = event->type() == QEvent::MouseButtonRelease &&
                     static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
  const int key =
      event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : Qt::Key_unknown;
  if (click || key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
    for (const HeaderControl& control : headers_) {
      if (control.image != watched) continue;
      ShowCardPins(control);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void BoardForm::keyPressEvent(QKeyEvent* event) {
  // Enter that no control took is the default button's (a focused button takes its own).
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      ui_->ButtonGen->isEnabled()) {
    ui_->ButtonGen->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

void BoardForm::FocusProjectName() { ui_->EditProjectName->setFocus(Qt::OtherFocusReason); }

// ---------------------------------------------------------------- the buttons

std::unique_ptr<Board> BoardForm::CheckedChoices(CheckScope scope) const {
  std::unique_ptr<Board> checked = CollectedBoard();
  if (const std::optional<Problem> problem = ValidateChoices(*checked, scope)) {
    ShowProblem(*problem);
    return nullptr;
  }
  return checked;
}

void BoardForm::Commit(const Board& checked) {
  board_->Settings().Decode(checked.Settings().Encoded());
}

bool BoardForm::RunSettingsDialog(FileDialog& dialog, FileDialog::Mode mode) {
  // Both settings dialogs open in the folder of the last settings file (first default.cfg's).
  dialog.mode = mode;
  dialog.initialDir = lastDir_;
  // A user's board keeps its settings as a text (SettingsLoading.h).
  const SettingsForm form = SettingsFormOf(*board_);
  dialog.filter = SettingsFilterOf(form);
  dialog.filterIndex = 1;
  dialog.defaultExt = SettingsExtensionOf(form);
  if (!CurrentHost().RunFileDialog(dialog)) return false;
  lastDir_ = ExtractFilePath(dialog.fileName);
  return true;
}

void BoardForm::ButtonSaveClick() {
  const std::unique_ptr<Board> checked = CheckedChoices(CheckScope::Saving);
  if (!checked) return;
  Commit(*checked);
  saveDialog_.fileName = ProposedSettingsFileName(*board_);
  if (!RunSettingsDialog(saveDialog_, FileDialog::Mode::Save)) return;
  ShowFileResult(SaveSettingsInForm(saveDialog_.fileName, *board_));
}

void BoardForm::ButtonLoadClick() {
  if (!RunSettingsDialog(openDialog_, FileDialog::Mode::Open)) return;
  // A file of another board, or a damaged one, leaves the block and the widgets as they are.
  const SettingsLoad load = LoadSettingsInForm(openDialog_.fileName, *board_);
  if (!load.ok()) {
    CurrentHost().Show(load.message);
    return;
  }
  ShowBoard();
  // What a settings text named that the board file no longer has was left out.
  if (!load.notes.empty()) CurrentHost().Show(load.message);
}

void BoardForm::ButtonGenClick() {
  Host& host = CurrentHost();
  const std::string& base = files_.projectBase;
  // The plan checks the choices, builds the model and composes the files once, for the
  // proposed project file; a refusal is shown before any dialog. A card rule may store what
  // it decided in the block, which the form then takes.
  std::unique_ptr<Board> checked = CollectedBoard();
  ProjectPlan plan = PlanProject({checked.get(), {}, base, host.Now()});
  if (plan.refusal) {
    ShowProblem(*plan.refusal);
    return;
  }
  Commit(*checked);
  // The proposed folder is made before the dialog opens in it; a folder that cannot be made
  // is reported by the write. What this made goes again while the project does not use it.
  ProposedFolder proposed(plan.projectFolder);
  projectDialog_.mode = FileDialog::Mode::Save;
  projectDialog_.filter = kProjectFilter;
  projectDialog_.filterIndex = 1;
  projectDialog_.defaultExt = kProjectExtension;
  projectDialog_.fileName = ExtractFileName(plan.projectPath);
  projectDialog_.initialDir = plan.projectFolder;
  // The files a generation would replace are listed below, all of them, not just the .qpf.
  projectDialog_.confirmOverwrite = false;
  if (!host.RunFileDialog(projectDialog_)) {
    proposed.RemoveUnused();
    return;
  }
  // The chosen file names the top level: the plan's files are composed again under it.
  plan = PlanProjectAt(std::move(plan), projectDialog_.fileName);
  if (!plan.refusal) {
    const ProjectPreview preview = PreviewProject(plan);
    const bool refused =
        std::any_of(preview.files.begin(), preview.files.end(),
                    [](const auto& file) { return file.action == FileAction::Refuse; });
    // A file the write would refuse: the write says which and why, with nothing to confirm.
    if (preview.Replaces() && !refused && !host.Confirm(ReplacementQuestion(plan, preview))) {
      proposed.RemoveUnused();
      return;
    }
  }
  const GenerationOutcome outcome = WriteProjectPlan(plan);
  proposed.RemoveUnused();
  ShowGeneration(outcome);
}

void BoardForm::ButtonExitClick() {
  close();
  if (owner_) owner_->close();
}

void BoardForm::ButtonMainBoardSelectClick() {
  if (owner_) QCoreApplication::postEvent(owner_, new QEvent(kSelectBoardEvent));
}

void BoardForm::closeEvent(QCloseEvent* event) {
  SaveLastChoices();
  QWidget::closeEvent(event);
}

void BoardForm::SaveLastChoices() {
  // No check: the choices are kept as they are, an empty project name too.
  CollectInto(*board_);
  ShowFileResult(SaveDefaultSettings(files_, *board_));
}

// ---------------------------------------------------------------- outcomes

void BoardForm::ShowProblem(const Problem& problem) {
  CurrentHost().ShowMessage(problem.message, MessageIcon::Error, problem.reason);
}

void BoardForm::ShowFileResult(const SettingsFileResult& result) {
  if (result.ok()) return;
  CurrentHost().ShowMessage(result.message, MessageIcon::Error, result.detail);
}

void BoardForm::ShowGeneration(const GenerationOutcome& outcome) {
  if (outcome.refusal) {
    ShowProblem(*outcome.refusal);
    return;
  }
  Host& host = CurrentHost();
  host.ShowAll(outcome.messages);
  host.ShowAll(std::vector<Message>{outcome.closing});
  host.ShowAll(outcome.notices);
}

}  // namespace brenvale

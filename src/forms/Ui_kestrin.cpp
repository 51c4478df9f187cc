/*
 * Runs the Kestrin board's form. The constructor sets up the generated widgets, the board
 * picture's highlights and the signal connections, and fills the GPIO card list. It then shows the
 * default settings block, or the built-in defaults when none loads. ShowSettings copies a
 * KestrinSettings block into the controls, CollectSettings copies the controls back, and
 * CheckInput runs the board's checks on a collected copy. The card combo box's index addresses
 * Config.CardIds, so FillCardCombo must run before either copy. The card picture and the
 * highlights follow the controls through UpdateCardPicture and UpdateHighlights.
 */
#include "forms/Ui_kestrin.h"

#include <QCheckBox>
#include <algorithm>

#include "daughter/Daughterboard.h"
#include "forms/Cardpicture.h"
#include "ui_Ui_kestrin.h"

namespace brenvale {

TFormKestrin::TFormKestrin(QWidget* owner) : TBoardForm(owner), ui(new Ui::TFormKestrin) {
  ui->setupUi(this);
  // The owner window takes the title that setupUi gave the form.
  if (owner) owner->setWindowTitle(windowTitle());
  // This is the same 127 that CollectSettings cuts the project name to.
  ui->EditProjectName->setMaxLength(127);
  LoadPicture(ui->ImageCorvanta, "CORVANTA_LOGO");
  ui->ImageGpio0->setScaledContents(false);

  // The highlights over the board picture, in the panel's coordinates; the picture's top-left
  // corner lies at (4, 43).
  BoardView* board = ui->ImageBoard;
  board->SetPicture("KESTRIN_BITMAP", QPoint(4, 43));
  const QPen solid = BoardView::SolidPen();
  board->AddHighlight("ShapeOSC", {143, 151, 18, 25}, solid);
  board->AddHighlight("ShapeLED", {196, 288, 202, 16}, solid);
  board->AddHighlight("ShapeHEX", {8, 288, 182, 57}, solid);
  board->AddHighlight("ShapeButton", {326, 259, 69, 21}, solid);
  board->AddHighlight("ShapeSwitch", {196, 302, 199, 37}, solid);
  board->AddHighlight("ShapeADC", {4, 167, 39, 77}, solid);
  board->AddHighlight("ShapeHDMI", {8, 89, 41, 62}, solid);
  board->AddHighlight("ShapeUART", {364, 102, 34, 39}, solid);
  board->AddHighlight("ShapeSDRAM", {101, 189, 37, 37}, solid);
  board->AddHighlight("ShapeGpio0", {45, 43, 236, 38}, solid);

  connect(ui->ButtonSave, &QPushButton::clicked, this, &TFormKestrin::ButtonSaveClick);
  connect(ui->ButtonLoad, &QPushButton::clicked, this, &TFormKestrin::ButtonLoadClick);
  connect(ui->ButtonGen, &QPushButton::clicked, this, &TFormKestrin::ButtonGenClick);
  connect(ui->ButtonExit, &QPushButton::clicked, this, &TFormKestrin::ButtonExitClick);
  connect(ui->ButtonMainBoardSelect, &QPushButton::clicked, this,
          &TFormKestrin::ButtonMainBoardSelectClick);
  // Every check box among the form's children at this point gets the same handler, so each one
  // refreshes the highlights. Check boxes created later are not connected.
  for (QCheckBox* box : findChildren<QCheckBox*>()) {
    connect(box, &QCheckBox::clicked, this, &TFormKestrin::CheckBoxClick);
  }
  // activated fires only on a user's choice, not on setCurrentIndex, so ShowSettings refreshes the
  // picture and highlights itself.
  connect(ui->ComboBoxGpio0, &QComboBox::activated, this, &TFormKestrin::ComboBoxGpioChange);

  FillCardCombo();
  Config.LastDir = CurrentHost().ExecutableDir();
  // When no default block loads, the built-in defaults fill Config.Settings before they are shown.
  if (!Config.LoadDefault()) SetDefaultSettings(Config.Settings);
  ShowSettings(Config.Settings);
}

TFormKestrin::~TFormKestrin() = default;

void TFormKestrin::FillCardCombo() {
  // Rebuilds Config.CardIds and Config.CardCount. The combo box entries are added in the same
  // order, so entry i stands for CardIds[i].
  Config.BuildCardList(KindGpio, false, Volt3V3);
  ui->ComboBoxGpio0->clear();
  for (int32_t i = 0; i < Config.CardCount; ++i) {
    ui->ComboBoxGpio0->addItem(FromBlockText(CardLabel(Config.CardIds[i])));
  }
  ui->ComboBoxGpio0->setCurrentIndex(0);
  // The visible item count equals the card count, so every card shows without scrolling.
  ui->ComboBoxGpio0->setMaxVisibleItems(Config.CardCount);
}

void TFormKestrin::SetDefaultSettings(KestrinSettings& block) {
  block = KestrinSettings::Defaults();
}

void TFormKestrin::ShowSettings(const KestrinSettings& block) {
  ui->EditProjectName->setText(FromBlockText(block.ProjectName.str()));
  ui->CheckBoxOSC->setChecked(block.OSC != 0);
  ui->CheckBoxLED->setChecked(block.LED != 0);
  ui->CheckBoxHEX->setChecked(block.HEX != 0);
  ui->CheckBoxButton->setChecked(block.Button != 0);
  ui->CheckBoxSwitch->setChecked(block.Switch != 0);
  ui->CheckBoxADC->setChecked(block.ADC != 0);
  ui->CheckBoxHdmiTx->setChecked(block.HdmiTx != 0);
  ui->CheckBoxUART->setChecked(block.UART != 0);
  ui->CheckBoxSDRAM->setChecked(block.SDRAM != 0);
  // A card the list does not offer leaves the combo box on its entry.
  for (int32_t i = 0; i < Config.CardCount; ++i) {
    if (Config.CardIds[i] == block.Gpio0Card) {
      ui->ComboBoxGpio0->setCurrentIndex(i);
      break;
    }
  }
  // The prefix shows only when an entry other than the first is chosen. With entry 0 the field is
  // cleared.
  ui->EditPrefixGpio0->setText(
      ui->ComboBoxGpio0->currentIndex() != 0 ? FromBlockText(block.PrefixGpio0.str()) : QString());
  UpdateCardPicture();
  UpdateHighlights();
}

bool TFormKestrin::CollectSettings(KestrinSettings& block) {
  // The board id and size are written on every collect, so the block carries them whatever its
  // source.
  block.BoardId = KestrinSettings::kBoardId;
  block.Size = static_cast<int32_t>(KestrinSettings::kSize);
  block.ProjectName.Set(ToBlockText(ui->EditProjectName->text()).substr(0, 127));
  block.OSC = ui->CheckBoxOSC->isChecked();
  block.LED = ui->CheckBoxLED->isChecked();
  block.HEX = ui->CheckBoxHEX->isChecked();
  block.Button = ui->CheckBoxButton->isChecked();
  block.Switch = ui->CheckBoxSwitch->isChecked();
  block.ADC = ui->CheckBoxADC->isChecked();
  block.HdmiTx = ui->CheckBoxHdmiTx->isChecked();
  block.UART = ui->CheckBoxUART->isChecked();
  block.SDRAM = ui->CheckBoxSDRAM->isChecked();
  // currentIndex is -1 for an empty combo box, and max(0, ...) turns that into entry 0.
  block.Gpio0Card = Config.CardIds[std::max(0, ui->ComboBoxGpio0->currentIndex())];
  block.PrefixGpio0.Set(ToBlockText(ui->EditPrefixGpio0->text()).substr(0, 127));
  return true;
}

bool TFormKestrin::CheckInput() {
  // The core's checks run over what the controls show, on a copy of the block.
  TConfigKestrin scratch;
  // The controls are collected over a copy of the current block, so Config.Settings is unchanged
  // when the check fails, and fields the form does not show keep their values.
  scratch.Settings = Config.Settings;
  CollectSettings(scratch.Settings);
  std::string message;
  if (!CheckBoardInput(*FindBoardDefinition(kBoardKestrin), scratch, &message)) {
    ShowError(message);
    return false;
  }
  return true;
}

void TFormKestrin::UpdateCardPicture() {
  // Entry 0 is used when nothing is selected. The picture renders at the label's current size.
  LoadCardPicture(ui->ImageGpio0, Config.CardIds[std::max(0, ui->ComboBoxGpio0->currentIndex())]);
}

void TFormKestrin::UpdateHighlights() {
  BoardView* board = ui->ImageBoard;
  board->SetHighlightVisible("ShapeOSC", ui->CheckBoxOSC->isChecked());
  board->SetHighlightVisible("ShapeLED", ui->CheckBoxLED->isChecked());
  board->SetHighlightVisible("ShapeHEX", ui->CheckBoxHEX->isChecked());
  board->SetHighlightVisible("ShapeButton", ui->CheckBoxButton->isChecked());
  board->SetHighlightVisible("ShapeSwitch", ui->CheckBoxSwitch->isChecked());
  board->SetHighlightVisible("ShapeADC", ui->CheckBoxADC->isChecked());
  board->SetHighlightVisible("ShapeHDMI", ui->CheckBoxHdmiTx->isChecked());
  board->SetHighlightVisible("ShapeUART", ui->CheckBoxUART->isChecked());
  board->SetHighlightVisible("ShapeSDRAM", ui->CheckBoxSDRAM->isChecked());
  // The GPIO highlight shows for any entry after the first.
  board->SetHighlightVisible("ShapeGpio0", ui->ComboBoxGpio0->currentIndex() > 0);
}

void TFormKestrin::CheckBoxClick() { UpdateHighlights(); }

void TFormKestrin::ComboBoxGpioChange() {
  // The picture is updated first, then the highlights, the same order ShowSettings uses.
  UpdateCardPicture();
  UpdateHighlights();
}

QString TFormKestrin::ProjectNameText() const { return ui->EditProjectName->text(); }

}  // namespace brenvale

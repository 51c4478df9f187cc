/*
 * Presents the Tamsel board's settings block as a form with two GPIO headers that share one card
 * list. FillCardCombo fills both combo boxes from the single Config.CardIds, so the same index
 * means the same card on either header, and SelectedCard turns a box's index into its card. The
 * constructor builds the picture's named highlights, wires the controls, fills the lists and shows
 * the default block. ShowSettings and CollectSettings copy the block to and from the controls.
 * CheckInput validates a collected copy and never writes Config.Settings.
 */
#include "forms/Ui_tamsel.h"

#include <QCheckBox>
#include <algorithm>

#include "daughter/Daughterboard.h"
#include "forms/Cardpicture.h"
#include "ui_Ui_tamsel.h"

namespace brenvale {

TFormTamsel::TFormTamsel(QWidget* owner) : TBoardForm(owner), ui(new Ui::TFormTamsel) {
  ui->setupUi(this);
  // The owner window takes the title set up for this form.
  if (owner) owner->setWindowTitle(windowTitle());
  ui->EditProjectName->setMaxLength(127);
  LoadPicture(ui->ImageCorvanta, "CORVANTA_LOGO");
  // Both card pictures keep their natural size instead of stretching to their labels.
  ui->ImageGpio0->setScaledContents(false);
  ui->ImageGpio1->setScaledContents(false);

  // The highlights over the board picture, in the panel's coordinates; the picture's top-left
  // corner lies at (8, 43).
  BoardView* board = ui->ImageBoard;
  board->SetPicture("TAMSEL_BITMAP", QPoint(8, 43));
  const QPen solid = BoardView::SolidPen();
  board->AddHighlight("ShapeOSC", {248, 118, 21, 27}, solid);
  board->AddHighlight("ShapeLED", {279, 282, 51, 16}, solid);
  board->AddHighlight("ShapeButton", {333, 278, 39, 21}, solid);
  board->AddHighlight("ShapeSwitch", {301, 250, 73, 28}, solid);
  board->AddHighlight("ShapeADC", {38, 278, 49, 20}, solid);
  board->AddHighlight("ShapeHDMI", {15, 136, 39, 57}, solid);
  board->AddHighlight("ShapeMIPI", {17, 205, 34, 67}, solid);
  board->AddHighlight("ShapeLPDDR4A", {170, 235, 54, 37}, solid);
  board->AddHighlight("ShapeLPDDR4B", {202, 75, 54, 37}, solid);
  board->AddHighlight("ShapeUART", {368, 75, 33, 37}, solid);
  board->AddHighlight("ShapeFAN", {88, 216, 40, 25}, solid);
  board->AddHighlight("ShapeSDRAM", {74, 132, 54, 37}, solid);
  board->AddHighlight("ShapeHPS", {162, 136, 35, 33}, solid);
  board->AddHighlight("ShapeGpio0", {93, 50, 185, 22}, solid);
  board->AddHighlight("ShapeGpio1", {93, 278, 186, 22}, solid);

  connect(ui->ButtonSave, &QPushButton::clicked, this, &TFormTamsel::ButtonSaveClick);
  connect(ui->ButtonLoad, &QPushButton::clicked, this, &TFormTamsel::ButtonLoadClick);
  connect(ui->ButtonGen, &QPushButton::clicked, this, &TFormTamsel::ButtonGenClick);
  connect(ui->ButtonExit, &QPushButton::clicked, this, &TFormTamsel::ButtonExitClick);
  connect(ui->ButtonMainBoardSelect, &QPushButton::clicked, this,
          &TFormTamsel::ButtonMainBoardSelectClick);
  // Every check box found under the form at this point shares one slot that redraws all
  // highlights.
  for (QCheckBox* box : findChildren<QCheckBox*>()) {
    connect(box, &QCheckBox::clicked, this, &TFormTamsel::CheckBoxClick);
  }
  connect(ui->ComboBoxGpio0, &QComboBox::activated, this, &TFormTamsel::ComboBoxGpioChange);
  // Both headers share one slot, which reloads both pictures whichever box changed; activated
  // fires only on a user's choice, not on setCurrentIndex.
  connect(ui->ComboBoxGpio1, &QComboBox::activated, this, &TFormTamsel::ComboBoxGpioChange);

  FillCardCombo();
  Config.LastDir = CurrentHost().ExecutableDir();
  // If the default settings do not load, the built-in defaults fill the block before it is shown.
  if (!Config.LoadDefault()) SetDefaultSettings(Config.Settings);
  ShowSettings(Config.Settings);
}

TFormTamsel::~TFormTamsel() = default;

int32_t TFormTamsel::SelectedCard(const QComboBox* combo) const {
  // currentIndex is -1 when a box has no selection; the clamp then reads the first card. For
  // example, index 2 on either box gives Config.CardIds[2].
  return Config.CardIds[std::max(0, combo->currentIndex())];
}

void TFormTamsel::FillCardCombo() {
  // Built once for both headers, so both boxes and SelectedCard index the same Config.CardIds.
  Config.BuildCardList(KindGpio, false, Volt3V3);
  for (QComboBox* combo : {ui->ComboBoxGpio0, ui->ComboBoxGpio1}) {
    combo->clear();
    for (int32_t i = 0; i < Config.CardCount; ++i) {
      combo->addItem(FromBlockText(CardLabel(Config.CardIds[i])));
    }
    combo->setCurrentIndex(0);
    // Sized to the card count, so the whole list opens without scrolling.
    combo->setMaxVisibleItems(Config.CardCount);
  }
}

void TFormTamsel::SetDefaultSettings(TamselSettings& block) { block = TamselSettings::Defaults(); }

void TFormTamsel::ShowSettings(const TamselSettings& block) {
  ui->EditProjectName->setText(FromBlockText(block.ProjectName.str()));
  ui->CheckBoxOSC->setChecked(block.OSC != 0);
  ui->CheckBoxLED->setChecked(block.LED != 0);
  ui->CheckBoxButton->setChecked(block.Button != 0);
  ui->CheckBoxSwitch->setChecked(block.Switch != 0);
  ui->CheckBoxADC->setChecked(block.ADC != 0);
  ui->CheckBoxHdmiTx->setChecked(block.HdmiTx != 0);
  ui->CheckBoxMIPI->setChecked(block.MIPI != 0);
  ui->CheckBoxLPDDR4A->setChecked(block.LPDDR4A != 0);
  ui->CheckBoxLPDDR4B->setChecked(block.LPDDR4B != 0);
  ui->CheckBoxUART->setChecked(block.UART != 0);
  ui->CheckBoxFAN->setChecked(block.FAN != 0);
  ui->CheckBoxSDRAM->setChecked(block.SDRAM != 0);
  ui->CheckBoxHPS->setChecked(block.HPS != 0);
  // Each header on its own: a card the list does not offer leaves its combo box on its entry,
  // and a header on "None" shows no prefix.
  const struct {
    QComboBox* combo;
    QLineEdit* prefix;
    int32_t card;
    std::string text;
  } headers[] = {
      {ui->ComboBoxGpio0, ui->EditPrefixGpio0, block.Gpio0Card, block.PrefixGpio0.str()},
      {ui->ComboBoxGpio1, ui->EditPrefixGpio1, block.Gpio1Card, block.PrefixGpio1.str()},
  };
  for (const auto& header : headers) {
    for (int32_t i = 0; i < Config.CardCount; ++i) {
      if (Config.CardIds[i] == header.card) {
        header.combo->setCurrentIndex(i);
        break;
      }
    }
    // For example, if the box for header 1 ends on entry 0, its prefix edit is cleared even though
    // PrefixGpio1 holds text.
    header.prefix->setText(header.combo->currentIndex() != 0 ? FromBlockText(header.text)
                                                             : QString());
  }
  // Setting check boxes and combo indexes in code emits neither clicked nor activated, so the
  // pictures and highlights are refreshed here by hand.
  UpdateCardPicture();
  UpdateHighlights();
}

// Always returns true; stamps the board id and size and writes every field the form owns, leaving
// any other field of the block as it was.
bool TFormTamsel::CollectSettings(TamselSettings& block) {
  block.BoardId = TamselSettings::kBoardId;
  block.Size = static_cast<int32_t>(TamselSettings::kSize);
  // The cut counts chars of the converted std::string, in line with the edit's 127 limit.
  block.ProjectName.Set(ToBlockText(ui->EditProjectName->text()).substr(0, 127));
  block.OSC = ui->CheckBoxOSC->isChecked();
  block.LED = ui->CheckBoxLED->isChecked();
  block.Button = ui->CheckBoxButton->isChecked();
  block.Switch = ui->CheckBoxSwitch->isChecked();
  block.ADC = ui->CheckBoxADC->isChecked();
  block.HdmiTx = ui->CheckBoxHdmiTx->isChecked();
  block.MIPI = ui->CheckBoxMIPI->isChecked();
  block.LPDDR4A = ui->CheckBoxLPDDR4A->isChecked();
  block.LPDDR4B = ui->CheckBoxLPDDR4B->isChecked();
  block.UART = ui->CheckBoxUART->isChecked();
  block.FAN = ui->CheckBoxFAN->isChecked();
  block.SDRAM = ui->CheckBoxSDRAM->isChecked();
  block.HPS = ui->CheckBoxHPS->isChecked();
  block.Gpio0Card = SelectedCard(ui->ComboBoxGpio0);
  block.Gpio1Card = SelectedCard(ui->ComboBoxGpio1);
  // Prefixes are stored even for a header on entry 0; ShowSettings blanks them again when the
  // block is shown.
  block.PrefixGpio0.Set(ToBlockText(ui->EditPrefixGpio0->text()).substr(0, 127));
  block.PrefixGpio1.Set(ToBlockText(ui->EditPrefixGpio1->text()).substr(0, 127));
  return true;
}

// True only when both boxes select card id 1 and both prefix edits are empty; text in either
// prefix edit makes it false.
bool TFormTamsel::BothHeadersDefault() const {
  return SelectedCard(ui->ComboBoxGpio0) == 1 && SelectedCard(ui->ComboBoxGpio1) == 1 &&
         ui->EditPrefixGpio0->text().isEmpty() && ui->EditPrefixGpio1->text().isEmpty();
}

bool TFormTamsel::CheckInput() {
  // The core's checks run over what the controls show, on a copy of the block: the project
  // name, each header's prefix, and, unless both headers are on GPIO Default without
  // prefixes, two headers with the same card under the same prefix.
  TConfigTamsel scratch;
  scratch.Settings = Config.Settings;
  CollectSettings(scratch.Settings);
  std::string message;
  // message receives the core's text for the rejected value; ShowError reports it and the caller
  // gets false.
  if (!CheckBoardInput(*FindBoardDefinition(kBoardTamsel), scratch, &message)) {
    ShowError(message);
    return false;
  }
  return true;
}

void TFormTamsel::UpdateCardPicture() {
  // Each header's picture follows its own box.
  LoadCardPicture(ui->ImageGpio0, SelectedCard(ui->ComboBoxGpio0));
  LoadCardPicture(ui->ImageGpio1, SelectedCard(ui->ComboBoxGpio1));
}

void TFormTamsel::UpdateHighlights() {
  BoardView* board = ui->ImageBoard;
  board->SetHighlightVisible("ShapeOSC", ui->CheckBoxOSC->isChecked());
  board->SetHighlightVisible("ShapeLED", ui->CheckBoxLED->isChecked());
  board->SetHighlightVisible("ShapeButton", ui->CheckBoxButton->isChecked());
  board->SetHighlightVisible("ShapeSwitch", ui->CheckBoxSwitch->isChecked());
  board->SetHighlightVisible("ShapeADC", ui->CheckBoxADC->isChecked());
  board->SetHighlightVisible("ShapeHDMI", ui->CheckBoxHdmiTx->isChecked());
  board->SetHighlightVisible("ShapeMIPI", ui->CheckBoxMIPI->isChecked());
  board->SetHighlightVisible("ShapeLPDDR4A", ui->CheckBoxLPDDR4A->isChecked());
  board->SetHighlightVisible("ShapeLPDDR4B", ui->CheckBoxLPDDR4B->isChecked());
  board->SetHighlightVisible("ShapeUART", ui->CheckBoxUART->isChecked());
  board->SetHighlightVisible("ShapeFAN", ui->CheckBoxFAN->isChecked());
  board->SetHighlightVisible("ShapeSDRAM", ui->CheckBoxSDRAM->isChecked());
  board->SetHighlightVisible("ShapeHPS", ui->CheckBoxHPS->isChecked());
  // Entry 0 is no card, so each header's outline needs an entry above 0.
  board->SetHighlightVisible("ShapeGpio0", ui->ComboBoxGpio0->currentIndex() > 0);
  board->SetHighlightVisible("ShapeGpio1", ui->ComboBoxGpio1->currentIndex() > 0);
}

// Redraws every highlight, whichever box was clicked.
void TFormTamsel::CheckBoxClick() { UpdateHighlights(); }

void TFormTamsel::ComboBoxGpioChange() {
  // Reloads both pictures because this slot does not know which header's box changed.
  UpdateCardPicture();
  UpdateHighlights();
}

// Returns the edit's raw text, before ToBlockText and the 127-char cut.
QString TFormTamsel::ProjectNameText() const { return ui->EditProjectName->text(); }

}  // namespace brenvale

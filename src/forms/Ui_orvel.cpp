/*
 * Presents the Orvel board's settings block as a form. The constructor builds the board picture
 * with one named highlight per feature, wires the buttons, check boxes and GPIO combo box, fills
 * the card list and then shows the default block. ShowSettings copies a block into the controls
 * and CollectSettings copies the controls back. The combo box's entries line up index for index
 * with Config.CardIds, and entry 0 counts as no card. FillCardCombo must run before ShowSettings,
 * because ShowSettings looks the stored card up in that list.
 */
#include "forms/Ui_orvel.h"

#include <QCheckBox>

#include "boards/Inputcheck.h"
#include "daughter/Daughterboard.h"
#include "forms/Cardpicture.h"
#include "ui_Ui_orvel.h"

namespace brenvale {

TFormOrvel::TFormOrvel(QWidget* owner) : TBoardForm(owner), ui(new Ui::TFormOrvel) {
  ui->setupUi(this);
  // The Orvel form offers another board only when the build admits more than one.
  ui->ButtonMainBoardSelect->setVisible(EnabledBoards().size() > 1);
  if (owner) owner->setWindowTitle(windowTitle());
  // The limit matches the 127-char cut that CollectSettings applies to the stored name.
  ui->EditProjectName->setMaxLength(127);
  LoadPicture(ui->ImageCorvanta, "CORVANTA_LOGO");
  ui->ImageGpio0->setScaledContents(false);

  // The highlights over the board picture, in the panel's coordinates; the picture's top-left
  // corner lies at (4, 43).
  BoardView* board = ui->ImageBoard;
  board->SetPicture("ORVEL_BITMAP", QPoint(4, 43));
  const QPen solid = BoardView::SolidPen();
  board->AddHighlight("ShapeOSC", {182, 217, 18, 25}, solid);
  board->AddHighlight("ShapeLED", {116, 290, 45, 16}, solid);
  board->AddHighlight("ShapeSwitch", {63, 299, 45, 40}, solid);
  board->AddHighlight("ShapeButton", {110, 312, 39, 21}, solid);
  board->AddHighlight("ShapeGpio0", {61, 43, 252, 38}, solid);
  board->AddHighlight("ShapeSDCARD", {162, 297, 49, 43}, BoardView::DottedPen());
  board->AddHighlight("ShapeEthernet", {8, 155, 108, 74}, solid);
  board->AddHighlight("ShapeHDMI", {12, 76, 43, 69}, solid);
  board->AddHighlight("ShapePMOD_0", {347, 129, 61, 73}, solid);
  board->AddHighlight("ShapeSDRAM", {202, 237, 54, 37}, solid);
  board->AddHighlight("ShapePMOD_1", {347, 217, 61, 73}, solid);
  board->AddHighlight("ShapeUART", {14, 262, 37, 30}, solid);

  connect(ui->ButtonSave, &QPushButton::clicked, this, &TFormOrvel::ButtonSaveClick);
  connect(ui->ButtonLoad, &QPushButton::clicked, this, &TFormOrvel::ButtonLoadClick);
  connect(ui->ButtonGen, &QPushButton::clicked, this, &TFormOrvel::ButtonGenClick);
  connect(ui->ButtonExit, &QPushButton::clicked, this, &TFormOrvel::ButtonExitClick);
  connect(ui->ButtonMainBoardSelect, &QPushButton::clicked, this,
          &TFormOrvel::ButtonMainBoardSelectClick);
  // Every check box found under the form at this point shares one slot, which redraws all
  // highlights rather than only the clicked one.
  for (QCheckBox* box : findChildren<QCheckBox*>()) {
    connect(box, &QCheckBox::clicked, this, &TFormOrvel::CheckBoxClick);
  }
  // activated fires only on a user's choice, not on setCurrentIndex, so ShowSettings refreshes the
  // picture and highlights itself.
  connect(ui->ComboBoxGpio0, &QComboBox::activated, this, &TFormOrvel::ComboBoxGpioChange);

  FillCardCombo();
  Config.LastDir = CurrentHost().ExecutableDir();
  // If the default settings do not load, the built-in defaults fill the block before it is shown.
  if (!Config.LoadDefault()) SetDefaultSettings(Config.Settings);
  ShowSettings(Config.Settings);
}

TFormOrvel::~TFormOrvel() = default;

void TFormOrvel::FillCardCombo() {
  // Fills Config.CardIds and CardCount; the loop below adds one entry per id in the same order, so
  // combo index i stands for Config.CardIds[i].
  Config.BuildCardList(KindGpio, false, Volt3V3);
  ui->ComboBoxGpio0->clear();
  for (int32_t i = 0; i < Config.CardCount; ++i) {
    ui->ComboBoxGpio0->addItem(FromBlockText(CardLabel(Config.CardIds[i])));
  }
  ui->ComboBoxGpio0->setCurrentIndex(0);
  // Sized to the card count, so the whole list opens without scrolling.
  ui->ComboBoxGpio0->setMaxVisibleItems(Config.CardCount);
}

void TFormOrvel::SetDefaultSettings(OrvelSettings& block) { block = OrvelSettings::Defaults(); }

void TFormOrvel::ShowSettings(const OrvelSettings& block) {
  ui->EditProjectName->setText(FromBlockText(block.ProjectName.str()));
  // Any nonzero flag in the block counts as ticked.
  ui->CheckBoxOSC->setChecked(block.OSC != 0);
  ui->CheckBoxLED->setChecked(block.LED != 0);
  ui->CheckBoxButton->setChecked(block.Button != 0);
  ui->CheckBoxSwitch->setChecked(block.Switch != 0);
  ui->CheckBoxHdmiTx->setChecked(block.HdmiTx != 0);
  ui->CheckBoxPMOD_0->setChecked(block.PMOD_0 != 0);
  ui->CheckBoxPMOD_1->setChecked(block.PMOD_1 != 0);
  ui->CheckBoxUART->setChecked(block.UART != 0);
  ui->CheckBoxSDCARD->setChecked(block.SDCARD != 0);
  ui->CheckBoxSDRAM->setChecked(block.SDRAM != 0);
  ui->CheckBoxEthernet->setChecked(block.Ethernet != 0);
  // A card the list does not offer leaves the combo box on its entry.
  for (int32_t i = 0; i < Config.CardCount; ++i) {
    if (Config.CardIds[i] == block.Gpio0Card) {
      ui->ComboBoxGpio0->setCurrentIndex(i);
      break;
    }
  }
  // A prefix is shown only beside a chosen card: if the box ends on entry 0, the edit is emptied
  // even when the block holds a prefix.
  ui->EditPrefixGpio0->setText(
      ui->ComboBoxGpio0->currentIndex() != 0 ? FromBlockText(block.PrefixGpio0.str()) : QString());
  // Setting check boxes and the combo index in code emits neither clicked nor activated, so the
  // picture and highlights are refreshed here by hand.
  UpdateCardPicture();
  UpdateHighlights();
}

// Stamps the board id and size, writes every field the form owns and always returns true.
bool TFormOrvel::CollectSettings(OrvelSettings& block) {
  block.BoardId = OrvelSettings::kBoardId;
  block.Size = static_cast<int32_t>(OrvelSettings::kSize);
  // The cut counts chars of the converted std::string, not the edit's characters.
  block.ProjectName.Set(ToBlockText(ui->EditProjectName->text()).substr(0, 127));
  block.OSC = ui->CheckBoxOSC->isChecked();
  block.LED = ui->CheckBoxLED->isChecked();
  block.Button = ui->CheckBoxButton->isChecked();
  block.Switch = ui->CheckBoxSwitch->isChecked();
  block.HdmiTx = ui->CheckBoxHdmiTx->isChecked();
  block.PMOD_0 = ui->CheckBoxPMOD_0->isChecked();
  block.PMOD_1 = ui->CheckBoxPMOD_1->isChecked();
  block.UART = ui->CheckBoxUART->isChecked();
  block.SDCARD = ui->CheckBoxSDCARD->isChecked();
  block.SDRAM = ui->CheckBoxSDRAM->isChecked();
  block.Ethernet = ui->CheckBoxEthernet->isChecked();
  // currentIndex is -1 when the box has no selection; clamping it to 0 reads the first card
  // instead of the slot before the array.
  block.Gpio0Card = Config.CardIds[std::max(0, ui->ComboBoxGpio0->currentIndex())];
  block.PrefixGpio0.Set(ToBlockText(ui->EditPrefixGpio0->text()).substr(0, 127));
  return true;
}

bool TFormOrvel::CheckInput() {
  std::string message;
  const int32_t card = Config.CardIds[std::max(0, ui->ComboBoxGpio0->currentIndex())];
  // The checks stop at the first failure, so the prefix check only runs on a name that passed, and
  // message holds the failing check's text.
  if (!CheckProjectName(ToBlockText(ui->EditProjectName->text()), &message) ||
      !CheckPrefix(ToBlockText(ui->EditPrefixGpio0->text()), card, kBoardOrvel, "GPIO header",
                   &message)) {
    ShowError(message);
    return false;
  }
  return true;
}

void TFormOrvel::UpdateCardPicture() {
  LoadCardPicture(ui->ImageGpio0, Config.CardIds[std::max(0, ui->ComboBoxGpio0->currentIndex())]);
}

void TFormOrvel::UpdateHighlights() {
  BoardView* board = ui->ImageBoard;
  board->SetHighlightVisible("ShapeOSC", ui->CheckBoxOSC->isChecked());
  board->SetHighlightVisible("ShapeLED", ui->CheckBoxLED->isChecked());
  board->SetHighlightVisible("ShapeSwitch", ui->CheckBoxSwitch->isChecked());
  board->SetHighlightVisible("ShapeButton", ui->CheckBoxButton->isChecked());
  // Entry 0 is no card, so the GPIO outline needs an entry above 0.
  board->SetHighlightVisible("ShapeGpio0", ui->ComboBoxGpio0->currentIndex() > 0);
  board->SetHighlightVisible("ShapeSDCARD", ui->CheckBoxSDCARD->isChecked());
  board->SetHighlightVisible("ShapeEthernet", ui->CheckBoxEthernet->isChecked());
  board->SetHighlightVisible("ShapeHDMI", ui->CheckBoxHdmiTx->isChecked());
  board->SetHighlightVisible("ShapePMOD_0", ui->CheckBoxPMOD_0->isChecked());
  board->SetHighlightVisible("ShapeSDRAM", ui->CheckBoxSDRAM->isChecked());
  board->SetHighlightVisible("ShapePMOD_1", ui->CheckBoxPMOD_1->isChecked());
  board->SetHighlightVisible("ShapeUART", ui->CheckBoxUART->isChecked());
}

// Redraws every highlight, whichever box was clicked.
void TFormOrvel::CheckBoxClick() { UpdateHighlights(); }

void TFormOrvel::ComboBoxGpioChange() {
  // The picture and highlights are refreshed here because ShowSettings's own refresh only runs
  // when a block is shown.
  UpdateCardPicture();
  UpdateHighlights();
}

// Returns the edit's raw text, before ToBlockText and the 127-char cut.
QString TFormOrvel::ProjectNameText() const { return ui->EditProjectName->text(); }

}  // namespace brenvale

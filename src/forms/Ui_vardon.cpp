/*
 * Presents the Vardon board's settings block as a form with a GPIO header, a file-type choice, and
 * an HSMC header whose card list depends on a three-entry voltage combo box. The GPIO list lives
 * in Config. hsmcLists_ holds one list per voltage entry, all built once in FillCardCombo, and
 * HsmcCardList maps a voltage entry, clamped by VoltageEntry, to its list. The HSMC combo box is
 * refilled from that list whenever the voltage changes. Unlike the other controls, the HSMC card
 * and voltage go into Config.Settings as soon as the user changes them, because ChangeHsmcVoltage
 * decides from the stored block whether the card survives a voltage switch. UpdateHighlights also
 * keeps DDR4 ticked while HPS is ticked.
 */
#include "forms/Ui_vardon.h"

#include <QCheckBox>
#include <algorithm>

#include "daughter/Daughterboard.h"
#include "forms/Cardpicture.h"
#include "ui_Ui_vardon.h"

namespace brenvale {
namespace {

// The voltage entry a block's field selects; a value outside the list (from a damaged file)
// is shown as the default entry.
int32_t VoltageEntry(int32_t stored) { return stored >= 0 && stored <= 2 ? stored : 1; }

}  // namespace

TFormVardon::TFormVardon(QWidget* owner) : TBoardForm(owner), ui(new Ui::TFormVardon) {
  ui->setupUi(this);
  if (owner) owner->setWindowTitle(windowTitle());
  ui->EditProjectName->setMaxLength(127);
  LoadPicture(ui->ImageCorvanta, "CORVANTA_LOGO");
  // The jumper picture sits beside the board picture, and the three lime outlines below are placed
  // over it.
  LoadPicture(ui->ImageVol, "VARDON_HSMC_JUMPER");
  ui->ImageGpio->setScaledContents(false);
  ui->ImageHSMC->setScaledContents(false);

  // The highlights over the board picture, in the panel's coordinates; the picture's top-left
  // corner lies at (8, 43), the jumper picture's at (307, 376).
  BoardView* board = ui->ImageBoard;
  board->SetPicture("VARDON_BITMAP", QPoint(8, 43));
  const QPen solid = BoardView::SolidPen();
  board->AddHighlight("ShapeOSC", {228, 121, 22, 24}, solid);
  board->AddHighlight("ShapeLED", {35, 316, 172, 11}, solid);
  board->AddHighlight("ShapeButton", {208, 327, 114, 31}, solid);
  board->AddHighlight("ShapeSwitch", {35, 328, 172, 30}, solid);
  board->AddHighlight("ShapeVGA", {343, 43, 42, 37}, solid);
  board->AddHighlight("ShapeSDRAM", {191, 243, 28, 28}, solid);
  board->AddHighlight("ShapeDDR4", {171, 155, 36, 52}, solid);
  board->AddHighlight("ShapeAudio", {220, 43, 73, 48}, solid);
  board->AddHighlight("ShapeVideoIn", {299, 43, 32, 43}, solid);
  board->AddHighlight("ShapeADC", {11, 236, 23, 50}, solid);
  board->AddHighlight("ShapeSeg7", {134, 282, 118, 31}, solid);
  board->AddHighlight("ShapeIR", {390, 301, 17, 44}, solid);
  board->AddHighlight("ShapeMIPI", {387, 75, 19, 41}, solid);
  board->AddHighlight("ShapeHPS", {222, 163, 34, 30}, solid);
  board->AddHighlight("ShapeGpio", {332, 145, 24, 124}, solid);
  board->AddHighlight("ShapeHSMC", {380, 142, 24, 143}, solid);
  // One outline per voltage entry; UpdateHighlights shows only the outline that matches the
  // voltage box.
  const QPen lime = BoardView::LimePen();
  board->AddHighlight("ShapeHsmc3V3", {363, 420, 20, 42}, lime);
  board->AddHighlight("ShapeHsmc2V5", {340, 420, 20, 42}, lime);
  board->AddHighlight("ShapeHsmc1V8", {317, 420, 20, 42}, lime);

  connect(ui->ButtonSave, &QPushButton::clicked, this, &TFormVardon::ButtonSaveClick);
  connect(ui->ButtonLoad, &QPushButton::clicked, this, &TFormVardon::ButtonLoadClick);
  connect(ui->ButtonGen, &QPushButton::clicked, this, &TFormVardon::ButtonGenClick);
  connect(ui->ButtonExit, &QPushButton::clicked, this, &TFormVardon::ButtonExitClick);
  connect(ui->ButtonMainBoardSelect, &QPushButton::clicked, this,
          &TFormVardon::ButtonMainBoardSelectClick);
  for (QCheckBox* box : findChildren<QCheckBox*>()) {
    connect(box, &QCheckBox::clicked, this, &TFormVardon::CheckBoxClick);
  }
  // The file type changes no picture or highlight and is read only by CollectSettings, so sharing
  // the GPIO slot just refreshes the view.
  connect(ui->ComboBoxFileType, &QComboBox::activated, this, &TFormVardon::ComboBoxGpioChange);
  connect(ui->ComboBoxGpio, &QComboBox::activated, this, &TFormVardon::ComboBoxGpioChange);
  connect(ui->ComboBoxHsmcVol, &QComboBox::activated, this, &TFormVardon::ComboBoxHsmcVolChange);
  // This slot also writes the chosen card into Config.Settings at once.
  connect(ui->ComboBoxHsmc, &QComboBox::activated, this, &TFormVardon::ComboBoxHsmcChange);

  FillCardCombo();
  Config.LastDir = CurrentHost().ExecutableDir();
  if (!Config.LoadDefault()) SetDefaultSettings(Config.Settings);
  ShowSettings(Config.Settings);
}

TFormVardon::~TFormVardon() = default;

void TFormVardon::FillCardCombo() {
  ui->ComboBoxFileType->clear();
  // Entry 1 stands for a FileType of 1 in both ShowSettings and CollectSettings.
  ui->ComboBoxFileType->addItems({"Verilog", "VHDL"});
  ui->ComboBoxFileType->setCurrentIndex(0);

  Config.BuildCardList(KindGpio, false, Volt3V3);
  ui->ComboBoxGpio->clear();
  for (int32_t i = 0; i < Config.CardCount; ++i) {
    ui->ComboBoxGpio->addItem(FromBlockText(CardLabel(Config.CardIds[i])));
  }
  ui->ComboBoxGpio->setCurrentIndex(0);
  ui->ComboBoxGpio->setMaxVisibleItems(Config.CardCount);

  ui->ComboBoxHsmcVol->clear();
  ui->ComboBoxHsmcVol->addItems({"3.3 V", "2.5 V (Default)", "1.8 V"});
  // Entry 1 is selected before any block is shown, and the HSMC box is filled from that entry's
  // list below.
  ui->ComboBoxHsmcVol->setCurrentIndex(1);
  for (int32_t entry = 0; entry < static_cast<int32_t>(hsmcLists_.size()); ++entry) {
    // Each entry's list is built once with its own voltage class, so a voltage switch only refills
    // the combo box and never rebuilds a list.
    hsmcLists_[entry].BuildCardList(KindHsmc, false, VardonHsmcVoltageClass(entry));
  }
  RebuildHsmcCombo(1);
}

const TConfigVardon& TFormVardon::HsmcCardList(int32_t voltageEntry) const {
  // VoltageEntry turns -1 (no selection) or any value outside 0..2 into entry 1, so the array
  // index stays in range.
  return hsmcLists_[VoltageEntry(voltageEntry)];
}

void TFormVardon::RebuildHsmcCombo(int32_t voltageEntry) {
  const TConfigVardon& list = HsmcCardList(voltageEntry);
  ui->ComboBoxHsmc->clear();
  for (int32_t i = 0; i < list.CardCount; ++i) {
    ui->ComboBoxHsmc->addItem(FromBlockText(CardLabel(list.CardIds[i])));
  }
  // Entry 0 is the no-card entry that ChangeHsmcVoltage falls back to.
  ui->ComboBoxHsmc->setCurrentIndex(0);
  ui->ComboBoxHsmc->setMaxVisibleItems(list.CardCount);
}

void TFormVardon::ChangeHsmcVoltage(int32_t voltageEntry) {
  VardonSettings& block = Config.Settings;
  // When the block already holds this voltage, it returns without rebuilding, so the current HSMC
  // choice and prefix stay as they are.
  if (voltageEntry == block.HsmcVoltage) return;
  RebuildHsmcCombo(voltageEntry);
  // Both this voltage and any reset card below go into Config.Settings directly, not through
  // CollectSettings.
  block.HsmcVoltage = voltageEntry;
  const TConfigVardon& list = HsmcCardList(voltageEntry);
  // For example, if the stored card sits at index 4 of the new entry's list, the box selects index
  // 4 and the prefix stays.
  for (int32_t i = 0; i < list.CardCount; ++i) {
    if (list.CardIds[i] == block.HsmcCard) {
      ui->ComboBoxHsmc->setCurrentIndex(i);
      return;
    }
  }
  // The card does not work at this voltage: the header falls back to "None".
  ui->ComboBoxHsmc->setCurrentIndex(0);
  // The stored block drops the card and prefix as well, so the next voltage switch looks for the
  // new list's first card, not the dropped one.
  block.HsmcCard = list.CardIds[0];
  block.PrefixHsmc.Set("");
  ui->EditPrefixHsmc->clear();
}

void TFormVardon::SetDefaultSettings(VardonSettings& block) { block = VardonSettings::Defaults(); }

void TFormVardon::ShowSettings(const VardonSettings& block) {
  ui->EditProjectName->setText(FromBlockText(block.ProjectName.str()));
  // Any nonzero FileType shows entry 1.
  ui->ComboBoxFileType->setCurrentIndex(block.FileType != 0 ? 1 : 0);
  ui->CheckBoxOSC->setChecked(block.OSC != 0);
  ui->CheckBoxLED->setChecked(block.LED != 0);
  ui->CheckBoxButton->setChecked(block.Button != 0);
  ui->CheckBoxSwitch->setChecked(block.Switch != 0);
  ui->CheckBoxVGA->setChecked(block.VGA != 0);
  ui->CheckBoxSDRAM->setChecked(block.SDRAM != 0);
  ui->CheckBoxDDR4->setChecked(block.DDR4 != 0);
  ui->CheckBoxAudio->setChecked(block.Audio != 0);
  ui->CheckBoxVideoIn->setChecked(block.VideoIn != 0);
  ui->CheckBoxADC->setChecked(block.ADC != 0);
  ui->CheckBoxSeg7->setChecked(block.Seg7 != 0);
  ui->CheckBoxIR->setChecked(block.IR != 0);
  ui->CheckBoxMIPI->setChecked(block.MIPI != 0);
  ui->CheckBoxHPS->setChecked(block.HPS != 0);
  // A card the list does not offer leaves the combo box on its entry.
  for (int32_t i = 0; i < Config.CardCount; ++i) {
    if (Config.CardIds[i] == block.GpioCard) {
      ui->ComboBoxGpio->setCurrentIndex(i);
      break;
    }
  }
  ui->EditPrefixGpio->setText(
      ui->ComboBoxGpio->currentIndex() != 0 ? FromBlockText(block.PrefixGpio.str()) : QString());

  // A damaged HsmcVoltage shows as entry 1; the voltage box is set first, then the HSMC box is
  // refilled from that entry's list before the stored card is looked up in it.
  const int32_t voltage = VoltageEntry(block.HsmcVoltage);
  ui->ComboBoxHsmcVol->setCurrentIndex(voltage);
  RebuildHsmcCombo(voltage);
  const TConfigVardon& list = HsmcCardList(voltage);
  for (int32_t i = 0; i < list.CardCount; ++i) {
    if (list.CardIds[i] == block.HsmcCard) {
      ui->ComboBoxHsmc->setCurrentIndex(i);
      break;
    }
  }
  // As for GPIO, the HSMC prefix is shown only beside a chosen card.
  ui->EditPrefixHsmc->setText(
      ui->ComboBoxHsmc->currentIndex() != 0 ? FromBlockText(block.PrefixHsmc.str()) : QString());
  // Code-driven changes emit no clicked or activated, so the refresh happens here, and
  // UpdateHighlights also applies the HPS rule to the loaded block.
  UpdateCardPicture();
  UpdateHighlights();
}

bool TFormVardon::CollectSettings(VardonSettings& block) {
  block.BoardId = VardonSettings::kBoardId;
  block.Size = static_cast<int32_t>(VardonSettings::kSize);
  block.ProjectName.Set(ToBlockText(ui->EditProjectName->text()).substr(0, 127));
  // Only entry 1 stores 1; entry 0 or -1 (no selection) stores 0.
  block.FileType = ui->ComboBoxFileType->currentIndex() == 1 ? 1 : 0;
  block.OSC = ui->CheckBoxOSC->isChecked();
  block.LED = ui->CheckBoxLED->isChecked();
  block.Button = ui->CheckBoxButton->isChecked();
  block.Switch = ui->CheckBoxSwitch->isChecked();
  block.VGA = ui->CheckBoxVGA->isChecked();
  block.SDRAM = ui->CheckBoxSDRAM->isChecked();
  block.DDR4 = ui->CheckBoxDDR4->isChecked();
  block.Audio = ui->CheckBoxAudio->isChecked();
  block.VideoIn = ui->CheckBoxVideoIn->isChecked();
  block.ADC = ui->CheckBoxADC->isChecked();
  block.Seg7 = ui->CheckBoxSeg7->isChecked();
  block.IR = ui->CheckBoxIR->isChecked();
  block.MIPI = ui->CheckBoxMIPI->isChecked();
  block.HPS = ui->CheckBoxHPS->isChecked();
  block.GpioCard = Config.CardIds[std::max(0, ui->ComboBoxGpio->currentIndex())];
  block.PrefixGpio.Set(ToBlockText(ui->EditPrefixGpio->text()).substr(0, 127));
  // -1 (no selection) is stored as entry 1.
  const int32_t voltage = VoltageEntry(ui->ComboBoxHsmcVol->currentIndex());
  block.HsmcVoltage = voltage;
  // The index is read against the list of the collected voltage, the same list the box was last
  // filled from for that entry.
  block.HsmcCard = HsmcCardList(voltage).CardIds[std::max(0, ui->ComboBoxHsmc->currentIndex())];
  block.PrefixHsmc.Set(ToBlockText(ui->EditPrefixHsmc->text()).substr(0, 127));
  return true;
}

bool TFormVardon::CheckInput() {
  // The core's checks run over what the controls show, on a copy of the block.
  TConfigVardon scratch;
  scratch.Settings = Config.Settings;
  CollectSettings(scratch.Settings);
  std::string message;
  if (!CheckBoardInput(*FindBoardDefinition(kBoardVardon), scratch, &message)) {
    ShowError(message);
    return false;
  }
  return true;
}

void TFormVardon::UpdateCardPicture() {
  LoadCardPicture(ui->ImageGpio, Config.CardIds[std::max(0, ui->ComboBoxGpio->currentIndex())]);
  // HsmcCardList clamps the voltage index, so a voltage box with no selection still reads entry
  // 1's list.
  const TConfigVardon& list = HsmcCardList(ui->ComboBoxHsmcVol->currentIndex());
  LoadCardPicture(ui->ImageHSMC, list.CardIds[std::max(0, ui->ComboBoxHsmc->currentIndex())]);
}

void TFormVardon::UpdateHighlights() {
  // The HPS uses the DDR4 memory: while "HPS" is ticked, "DDR4" is ticked and cannot be
  // unticked; without the HPS, "DDR4" keeps whatever tick it has.
  if (ui->CheckBoxHPS->isChecked()) {
    // For example, a loaded block with HPS 1 and DDR4 0 shows DDR4 ticked and greyed, and the next
    // CollectSettings stores DDR4 as 1.
    ui->CheckBoxDDR4->setChecked(true);
    ui->CheckBoxDDR4->setEnabled(false);
  } else {
    // Unticking HPS enables DDR4 again but leaves it ticked.
    ui->CheckBoxDDR4->setEnabled(true);
  }

  BoardView* board = ui->ImageBoard;
  board->SetHighlightVisible("ShapeOSC", ui->CheckBoxOSC->isChecked());
  board->SetHighlightVisible("ShapeLED", ui->CheckBoxLED->isChecked());
  board->SetHighlightVisible("ShapeButton", ui->CheckBoxButton->isChecked());
  board->SetHighlightVisible("ShapeSwitch", ui->CheckBoxSwitch->isChecked());
  board->SetHighlightVisible("ShapeVGA", ui->CheckBoxVGA->isChecked());
  board->SetHighlightVisible("ShapeSDRAM", ui->CheckBoxSDRAM->isChecked());
  board->SetHighlightVisible("ShapeDDR4", ui->CheckBoxDDR4->isChecked());
  board->SetHighlightVisible("ShapeAudio", ui->CheckBoxAudio->isChecked());
  board->SetHighlightVisible("ShapeVideoIn", ui->CheckBoxVideoIn->isChecked());
  board->SetHighlightVisible("ShapeADC", ui->CheckBoxADC->isChecked());
  board->SetHighlightVisible("ShapeSeg7", ui->CheckBoxSeg7->isChecked());
  board->SetHighlightVisible("ShapeIR", ui->CheckBoxIR->isChecked());
  board->SetHighlightVisible("ShapeMIPI", ui->CheckBoxMIPI->isChecked());
  board->SetHighlightVisible("ShapeHPS", ui->CheckBoxHPS->isChecked());
  board->SetHighlightVisible("ShapeGpio", ui->ComboBoxGpio->currentIndex() > 0);
  board->SetHighlightVisible("ShapeHSMC", ui->ComboBoxHsmc->currentIndex() > 0);
  // The raw index is used here, so -1 hides all three jumper outlines.
  const int32_t voltage = ui->ComboBoxHsmcVol->currentIndex();
  board->SetHighlightVisible("ShapeHsmc3V3", voltage == 0);
  board->SetHighlightVisible("ShapeHsmc2V5", voltage == 1);
  board->SetHighlightVisible("ShapeHsmc1V8", voltage == 2);
}

void TFormVardon::CheckBoxClick() { UpdateHighlights(); }

void TFormVardon::ComboBoxGpioChange() {
  UpdateCardPicture();
  UpdateHighlights();
}

void TFormVardon::ComboBoxHsmcChange() {
  const TConfigVardon& list = HsmcCardList(ui->ComboBoxHsmcVol->currentIndex());
  // The card goes into Config.Settings at once so that ChangeHsmcVoltage can find it if the
  // voltage changes next.
  Config.Settings.HsmcCard = list.CardIds[std::max(0, ui->ComboBoxHsmc->currentIndex())];
  UpdateCardPicture();
  UpdateHighlights();
}

void TFormVardon::ComboBoxHsmcVolChange() {
  // ChangeHsmcVoltage has already refilled or kept the HSMC box, so the picture and highlights are
  // read from its final state.
  ChangeHsmcVoltage(ui->ComboBoxHsmcVol->currentIndex());
  UpdateCardPicture();
  UpdateHighlights();
}

// Returns the edit's raw text, before ToBlockText and the 127-char cut.
QString TFormVardon::ProjectNameText() const { return ui->EditProjectName->text(); }

}  // namespace brenvale

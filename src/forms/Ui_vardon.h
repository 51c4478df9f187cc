// TFormVardon: the configuration form of the Vardon board, with its GPIO header, its HSMC
// header whose cards depend on the chosen I/O voltage, and the choice of the top-level file
// type. The settings block is the single source of truth between the controls, the settings
// files and the generator.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "forms/Boardform.h"
#include "settings/Configvardon.h"

namespace Ui {
class TFormVardon;
}

namespace brenvale {

class TFormVardon : public TBoardForm {
  Q_OBJECT

 public:
  explicit TFormVardon(QWidget* owner);
  ~TFormVardon() override;

  MainBoardId BoardId() const override { return kBoardVardon; }

  void ShowSettings(const VardonSettings& block);
  bool CollectSettings(VardonSettings& block);
  bool CheckInput() override;
  void FillCardCombo();
  void SetDefaultSettings(VardonSettings& block);
  void UpdateCardPicture();
  void UpdateHighlights();

  // The cards the HSMC header offers at a voltage entry (0 "3.3 V", 1 "2.5 V (Default)",
  // 2 "1.8 V"), in combo-box order.
  const TConfigVardon& HsmcCardList(int32_t voltageEntry) const;
  // Fills the HSMC combo box with the cards of the voltage entry and selects "None".
  void RebuildHsmcCombo(int32_t voltageEntry);
  // Moves the HSMC header to another voltage entry: the chosen card stays when the new list
  // offers it; otherwise the header falls back to "None" and loses its prefix.
  void ChangeHsmcVoltage(int32_t voltageEntry);

  void CheckBoxClick();
  void ComboBoxGpioChange();
  void ComboBoxHsmcChange();
  void ComboBoxHsmcVolChange();

  TConfigVardon Config;
  std::unique_ptr<Ui::TFormVardon> ui;

 protected:
  TConfigBoard& Settings() override { return Config; }
  QString ProjectNameText() const override;
  void CollectBlock() override { CollectSettings(Config.Settings); }
  void ShowBlock() override { ShowSettings(Config.Settings); }

 private:
  // One settings object per voltage entry, used for its HSMC card list alone.
  std::array<TConfigVardon, 3> hsmcLists_;
};

}  // namespace brenvale

// TFormKestrin: the configuration form of the Kestrin board. The settings block is the single
// source of truth between the controls, the settings files and the generator.
#pragma once

#include <memory>
#include <string>

#include "forms/Boardform.h"
#include "settings/Configkestrin.h"

namespace Ui {
class TFormKestrin;
}

namespace brenvale {

class TFormKestrin : public TBoardForm {
  Q_OBJECT

 public:
  explicit TFormKestrin(QWidget* owner);
  ~TFormKestrin() override;

  MainBoardId BoardId() const override { return kBoardKestrin; }

  void ShowSettings(const KestrinSettings& block);
  bool CollectSettings(KestrinSettings& block);
  bool CheckInput();
  void FillCardCombo();
  void SetDefaultSettings(KestrinSettings& block);
  void UpdateCardPicture();
  void UpdateHighlights();
  bool GenerateProject(const std::string& path);

  void ButtonSaveClick();
  void ButtonLoadClick();
  void ButtonGenClick();
  void ButtonExitClick();
  void ButtonMainBoardSelectClick();
  void CheckBoxClick();
  void ComboBoxGpioChange();

  TConfigKestrin Config;
  std::unique_ptr<Ui::TFormKestrin> ui;

 protected:
  void FormClose() override;

 private:
  GenerateResult lastResult_;
};

}  // namespace brenvale

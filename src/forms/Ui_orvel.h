// TFormOrvel: the configuration form of the Orvel board. The settings block is the single
// source of truth between the controls, the settings files and the generator.
#pragma once

#include <memory>
#include <string>

#include "forms/Boardform.h"
#include "settings/Configorvel.h"

namespace Ui {
class TFormOrvel;
}

namespace brenvale {

class TFormOrvel : public TBoardForm {
  Q_OBJECT

 public:
  explicit TFormOrvel(QWidget* owner);
  ~TFormOrvel() override;

  MainBoardId BoardId() const override { return kBoardOrvel; }

  void ShowSettings(const OrvelSettings& block);
  bool CollectSettings(OrvelSettings& block);
  bool CheckInput();
  void FillCardCombo();
  void SetDefaultSettings(OrvelSettings& block);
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

  TConfigOrvel Config;
  std::unique_ptr<Ui::TFormOrvel> ui;

 protected:
  void FormClose() override;

 private:
  GenerateResult lastResult_;
};

}  // namespace brenvale

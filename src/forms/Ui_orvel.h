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
  bool CheckInput() override;
  void FillCardCombo();
  void SetDefaultSettings(OrvelSettings& block);
  void UpdateCardPicture();
  void UpdateHighlights();

  void CheckBoxClick();
  void ComboBoxGpioChange();

  TConfigOrvel Config;
  std::unique_ptr<Ui::TFormOrvel> ui;

 protected:
  TConfigBoard& Settings() override { return Config; }
  QString ProjectNameText() const override;
  void CollectBlock() override { CollectSettings(Config.Settings); }
  void ShowBlock() override { ShowSettings(Config.Settings); }

 private:
};

}  // namespace brenvale

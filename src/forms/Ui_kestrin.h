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
  bool CheckInput() override;
  void FillCardCombo();
  void SetDefaultSettings(KestrinSettings& block);
  void UpdateCardPicture();
  void UpdateHighlights();

  void CheckBoxClick();
  void ComboBoxGpioChange();

  TConfigKestrin Config;
  std::unique_ptr<Ui::TFormKestrin> ui;

 protected:
  TConfigBoard& Settings() override { return Config; }
  QString ProjectNameText() const override;
  void CollectBlock() override { CollectSettings(Config.Settings); }
  void ShowBlock() override { ShowSettings(Config.Settings); }

 private:
};

}  // namespace brenvale

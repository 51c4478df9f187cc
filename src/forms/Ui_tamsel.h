// TFormTamsel: the configuration form of the Tamsel board, with its two GPIO headers. The
// settings block is the single source of truth between the controls, the settings files and
// the generator.
#pragma once

#include <memory>
#include <string>

#include "forms/Boardform.h"
#include "settings/Configtamsel.h"

class QComboBox;

namespace Ui {
class TFormTamsel;
}

namespace brenvale {

class TFormTamsel : public TBoardForm {
  Q_OBJECT

 public:
  explicit TFormTamsel(QWidget* owner);
  ~TFormTamsel() override;

  MainBoardId BoardId() const override { return kBoardTamsel; }

  void ShowSettings(const TamselSettings& block);
  bool CollectSettings(TamselSettings& block);
  bool CheckInput() override;
  void FillCardCombo();
  void SetDefaultSettings(TamselSettings& block);
  void UpdateCardPicture();
  void UpdateHighlights();
  // Both headers carry the GPIO Default card and neither has a prefix: the headers are then
  // told apart by their own base names.
  bool BothHeadersDefault() const;

  void CheckBoxClick();
  void ComboBoxGpioChange();

  TConfigTamsel Config;
  std::unique_ptr<Ui::TFormTamsel> ui;

 protected:
  TConfigBoard& Settings() override { return Config; }
  QString ProjectNameText() const override;
  void CollectBlock() override { CollectSettings(Config.Settings); }
  void ShowBlock() override { ShowSettings(Config.Settings); }

 private:
  // The card of the entry a header's combo box shows.
  int32_t SelectedCard(const QComboBox* combo) const;
};

}  // namespace brenvale

// TFormMain: the program's one window. It hosts one board configuration form at a time,
// runs the main-board selector when a form asks for another board, and records the hosted
// board in an INI file next to the executable when it goes.
#pragma once

#include <QWidget>
#include <string>

#include "boards/Boardcatalog.h"

namespace brenvale {

class TBoardForm;

class TFormMain : public QWidget {
  Q_OBJECT

 public:
  explicit TFormMain(QWidget* owner = nullptr);
  ~TFormMain() override;

  void HostBoardForm(MainBoardId id);
  void ReleaseBoardForm();
  void ChooseMainBoard(bool firstRun);
  void WriteIniSettings();

  MainBoardId CurrentBoard() const { return currentBoard_; }
  TBoardForm* HostedForm() const { return hosted_; }
  // The INI file: the executable's path with the extension ".INI".
  static std::string IniPath();

 protected:
  bool event(QEvent* event) override;

 private:
  TBoardForm* hosted_ = nullptr;
  MainBoardId currentBoard_ = 0;
};

}  // namespace brenvale

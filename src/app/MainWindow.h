// MainWindow: the program's one window. It hosts one board configuration form at a time,
// runs the main-board selector when a form asks for another board, and records the hosted
// board in an INI file next to the executable when it goes.
#pragma once

#include <QWidget>
#include <string>

#include "boards/BoardCatalogue.h"

namespace brenvale {

class BoardForm;

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  // The boards the program offers decide what the window hosts at start (Orvel when offered,
  // otherwise the selector's choice) and what the selector lists.
  explicit MainWindow(const BoardOffer& offer, QWidget* parent = nullptr);
  ~MainWindow() override;

  void HostBoardForm(BoardId id);
  void ReleaseBoardForm();
  void ChooseMainBoard(bool firstRun);
  void WriteIniSettings();

  BoardId CurrentBoard() const { return currentBoard_; }
  BoardForm* HostedForm() const { return hosted_; }
  // The INI file: the executable's path with the extension ".INI".
  static std::string IniPath();

 protected:
  bool event(QEvent* event) override;

 private:
  BoardOffer offer_;
  BoardForm* hosted_ = nullptr;
  BoardId currentBoard_ = BoardId::None;
};

}  // namespace brenvale

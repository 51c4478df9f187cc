// MainWindow: the program's one window. It hosts one board configuration form at a time,
// runs the main-board selector when a form asks for another board, and records the hosted
// board in an INI file among the program's files (ProgramFiles) when it goes; the next start
// opens that board again when the program still offers it.
#pragma once

#include <QWidget>
#include <map>
#include <string>

#include "boards/BoardCatalogue.h"

namespace brenvale {

class BoardForm;

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  // The boards the program offers decide what the window hosts at start (the board the INI
  // file records, when offered; BoardOffer::StartBoard) and what the selector lists.
  explicit MainWindow(const BoardOffer& offer, QWidget* parent = nullptr);
  ~MainWindow() override;

  // Hosts a new form of the board in place of the hosted one; a board without a form is
  // reported and the hosted form stays. The form shows the choices its board had when it was
  // last hosted in this run (else default.cfg's, else the board's defaults).
  void HostBoardForm(BoardId id);
  void ReleaseBoardForm();
  // Runs the selector on the hosted board; OK hosts the chosen board's new form.
  void ChooseMainBoard();
  // Records the hosted board under [Brenvale] MainBoard, changing nothing else in the file;
  // a file that cannot be written is reported.
  void WriteIniSettings();

  BoardId CurrentBoard() const { return currentBoard_; }
  BoardForm* HostedForm() const { return hosted_; }
  // The INI file: the executable's base name with the extension ".INI", in the program's
  // settings folder.
  static std::string IniPath();

 protected:
  bool event(QEvent* event) override;
  // The close box keeps the choices as Exit does: it closes the hosted form first.
  void closeEvent(QCloseEvent* event) override;

 private:
  BoardOffer offer_;
  BoardForm* hosted_ = nullptr;
  BoardId currentBoard_ = BoardId::None;
  // Each board's choices as its form showed them when another board took its place.
  std::map<BoardId, std::string> lastChoices_;
};

}  // namespace brenvale

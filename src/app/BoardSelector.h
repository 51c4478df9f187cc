// BoardSelector: the modal dialog in which the user picks a main board among those the program
// offers, with the board's picture beside the list. It opens centred on its owner. The user's
// own boards are listed after the catalogue's, each board file that was refused as a row that
// cannot be chosen, and "Open board file..." reads another board file of the user's.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "boards/BoardCatalogue.h"
#include "platform/Host.h"

class QListWidget;
class QPushButton;
class QFrame;
class QLabel;

namespace brenvale {

class BoardSelector : public QDialog {
  Q_OBJECT

 public:
  // Lists the boards of the catalogue that the offer admits, in identifier order, then the
  // offered boards the catalogue does not have (the user's), then the refused board files.
  BoardSelector(const BoardOffer& offer, QWidget* owner);

  void FillBoardList();
  void ShowBoardPicture();
  // Selects the board's row, when it is listed, and shows its picture.
  void SelectBoard(BoardId id);
  // The board of the selected row; BoardId::None when the list is empty.
  BoardId SelectedBoardId() const;

  void ListBoxMainBoardClick();
  void ListBoxMainBoardDblClick();
  void ButtonOKClick();
  void ButtonCancelClick();
  // Reads the board file the user picks: a sound board is offered and selected, a refused file
  // is listed as such and its problems shown.
  void ButtonOpenBoardFileClick();

  // The offer with the boards opened here.
  const BoardOffer& Offer() const { return offer_; }

  QListWidget* ListBoxMainBoard() const { return list_; }
  QPushButton* ButtonOK() const { return buttonOk_; }
  QPushButton* ButtonCancel() const { return buttonCancel_; }
  QPushButton* ButtonOpenBoardFile() const { return buttonOpen_; }
  QFrame* PanelImage() const { return panel_; }
  QLabel* ImageBoard() const { return image_; }
  int RowCount() const { return static_cast<int>(rows_.size()); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // A board's row (with its picture resource; none: its sketch), or a refused file's (None).
  struct Row {
    BoardId id;
    std::string picture;
  };

  BoardOffer offer_;
  QListWidget* list_;
  QPushButton* buttonOk_;
  QPushButton* buttonCancel_;
  QPushButton* buttonOpen_;
  FileDialog openDialog_;
  QFrame* panel_;
  QLabel* image_;
  std::vector<Row> rows_;
};

}  // namespace brenvale

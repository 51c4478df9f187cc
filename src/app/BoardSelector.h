// BoardSelector: the modal dialog in which the user picks a main board among those the program
// offers, with the board's picture beside the list. It opens centred on its owner.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "boards/BoardCatalogue.h"

class QListWidget;
class QPushButton;
class QFrame;
class QLabel;

namespace brenvale {

class BoardSelector : public QDialog {
  Q_OBJECT

 public:
  // Lists the boards of the catalogue that the offer admits, in identifier order.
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

  QListWidget* ListBoxMainBoard() const { return list_; }
  QPushButton* ButtonOK() const { return buttonOk_; }
  QPushButton* ButtonCancel() const { return buttonCancel_; }
  QFrame* PanelImage() const { return panel_; }
  QLabel* ImageBoard() const { return image_; }
  int RowCount() const { return static_cast<int>(rows_.size()); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  struct Row {
    BoardId id;
    std::string picture;
  };

  BoardOffer offer_;
  QListWidget* list_;
  QPushButton* buttonOk_;
  QPushButton* buttonCancel_;
  QFrame* panel_;
  QLabel* image_;
  std::vector<Row> rows_;
};

}  // namespace brenvale

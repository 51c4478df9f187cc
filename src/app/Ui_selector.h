// TFormBoardSelector: the modal dialog in which the user picks a main board among those the
// build offers, with the board's picture beside the list.
#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "boards/Boardcatalog.h"

class QListWidget;
class QPushButton;
class QFrame;
class QLabel;

namespace brenvale {

class TFormBoardSelector : public QDialog {
  Q_OBJECT

 public:
  explicit TFormBoardSelector(QWidget* owner);

  void FillBoardList();
  void ShowBoardPicture();
  void SelectBoard(MainBoardId id);
  // The board of the selected row; 0 when the list is empty.
  MainBoardId SelectedBoardId() const;
  QPushButton* ButtonCancel() const { return buttonCancel_; }

  void ListBoxMainBoardClick();
  void ListBoxMainBoardDblClick();
  void ButtonOKClick();
  void ButtonCancelClick();

  QListWidget* ListBoxMainBoard() const { return list_; }
  QLabel* ImageBoard() const { return image_; }
  QFrame* PanelImage() const { return panel_; }
  int RowCount() const { return rowCount_; }

 private:
  QListWidget* list_;
  QPushButton* buttonOk_;
  QPushButton* buttonCancel_;
  QFrame* panel_;
  QLabel* image_;
  std::array<std::string, 512> pictureNames_;
  std::array<MainBoardId, 512> rowIds_{};
  int rowCount_ = 0;
};

}  // namespace brenvale

/*
 * Lays out the board selector with fixed geometry and fills its list from the catalogue. Each row
 * keeps three parallel records: the list item, the picture name and the board id, indexed by row
 * below rowCount_. Selecting a row shows its picture centred in the panel. OK, or a double click
 * on a non-empty list, accepts the dialog, and the owner then reads SelectedBoardId.
 */
#include "app/Ui_selector.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "forms/Cardpicture.h"

namespace brenvale {

TFormBoardSelector::TFormBoardSelector(QWidget* owner) : QDialog(owner) {
  setWindowTitle("FPGA Main Board Selector");
  // The frame shows only a title, with no close or other title-bar buttons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(770, 342);
  QFont font = this->font();
  font.setPixelSize(16);
  setFont(font);

  list_ = new QListWidget(this);
  list_->setGeometry(11, 11, 321, 265);
  list_->setCursor(Qt::PointingHandCursor);
  list_->setStyleSheet("QListWidget::item { height: 20px; }");
  buttonOk_ = new QPushButton("OK", this);
  buttonOk_->setGeometry(11, 292, 150, 36);
  buttonOk_->setDefault(true);
  buttonCancel_ = new QPushButton("Cancel", this);
  buttonCancel_->setGeometry(182, 292, 150, 36);
  panel_ = new QFrame(this);
  panel_->setGeometry(344, 11, 417, 320);
  panel_->setFrameShape(QFrame::Panel);
  panel_->setFrameShadow(QFrame::Sunken);
  image_ = new QLabel(panel_);
  image_->setAttribute(Qt::WA_TranslucentBackground);

  connect(list_, &QListWidget::currentRowChanged, this, &TFormBoardSelector::ListBoxMainBoardClick);
  connect(list_, &QListWidget::itemDoubleClicked, this,
          &TFormBoardSelector::ListBoxMainBoardDblClick);
  connect(buttonOk_, &QPushButton::clicked, this, &TFormBoardSelector::ButtonOKClick);
  connect(buttonCancel_, &QPushButton::clicked, this, &TFormBoardSelector::ButtonCancelClick);

  FillBoardList();
  ShowBoardPicture();
}

void TFormBoardSelector::FillBoardList() {
  // Signals are blocked while the list is rebuilt, so the row changes made by clear and
  // setCurrentRow do not reach ShowBoardPicture midway; the caller shows the picture afterwards.
  list_->blockSignals(true);
  list_->clear();
  rowCount_ = 0;
  // Ids 0 to 101 are tried in order, and an id with no catalogue row or not enabled gets no row,
  // so row numbers and board ids differ.
  for (MainBoardId id = 0; id <= 101; ++id) {
    const BoardCatalogRow* row = FindCatalogRow(id);
    if (!row || !IsMainBoardEnabled(id)) continue;
    list_->addItem(QString::fromLatin1(row->displayName));
    pictureNames_[static_cast<std::size_t>(rowCount_)] = row->picture;
    rowIds_[static_cast<std::size_t>(rowCount_)] = id;
    ++rowCount_;
  }
  if (rowCount_ > 0) list_->setCurrentRow(0);
  list_->blockSignals(false);
  // With no board to offer there is nothing to confirm.
  buttonOk_->setEnabled(rowCount_ > 0);
}

void TFormBoardSelector::ShowBoardPicture() {
  const int row = list_->currentRow();
  if (row < 0 || row >= rowCount_) {
    image_->clear();
    return;
  }
  LoadPicture(image_, QString::fromStdString(pictureNames_[static_cast<std::size_t>(row)]));
  image_->adjustSize();
  // Centres the picture: a 300 by 200 image in the 417 by 320 panel is placed at (58, 60).
  image_->move((panel_->width() - image_->width()) / 2, (panel_->height() - image_->height()) / 2);
}

void TFormBoardSelector::SelectBoard(MainBoardId id) {
  // An id that is not listed leaves the selection and the picture as they were.
  for (int row = 0; row < rowCount_; ++row) {
    if (rowIds_[static_cast<std::size_t>(row)] == id) {
      list_->setCurrentRow(row);
      ShowBoardPicture();
      return;
    }
  }
}

MainBoardId TFormBoardSelector::SelectedBoardId() const {
  const int row = list_->currentRow();
  return row >= 0 && row < rowCount_ ? rowIds_[static_cast<std::size_t>(row)] : 0;
}

void TFormBoardSelector::ListBoxMainBoardClick() { ShowBoardPicture(); }

void TFormBoardSelector::ListBoxMainBoardDblClick() {
  if (rowCount_ > 0) accept();
}

void TFormBoardSelector::ButtonOKClick() { accept(); }

void TFormBoardSelector::ButtonCancelClick() { reject(); }

}  // namespace brenvale

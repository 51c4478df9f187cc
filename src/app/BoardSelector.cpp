#include "app/BoardSelector.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "forms/CardPicture.h"

namespace brenvale {

BoardSelector::BoardSelector(const BoardOffer& offer, QWidget* owner)
    : QDialog(owner), offer_(offer) {
  setObjectName("FormBoardSelector");
  setWindowTitle("FPGA Main Board Selector");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(770, 342);
  QFont font = this->font();
  font.setPixelSize(16);
  setFont(font);

  list_ = new QListWidget(this);
  list_->setObjectName("ListBoxMainBoard");
  list_->setGeometry(11, 11, 321, 265);
  list_->setCursor(Qt::PointingHandCursor);
  list_->setStyleSheet("QListWidget::item { height: 20px; }");
  buttonOk_ = new QPushButton("OK", this);
  buttonOk_->setObjectName("ButtonOK");
  buttonOk_->setGeometry(11, 292, 150, 36);
  buttonOk_->setDefault(true);
  buttonCancel_ = new QPushButton("Cancel", this);
  buttonCancel_->setObjectName("ButtonCancel");
  buttonCancel_->setGeometry(182, 292, 150, 36);
  panel_ = new QFrame(this);
  panel_->setObjectName("PanelImage");
  panel_->setGeometry(344, 11, 417, 320);
  panel_->setFrameShape(QFrame::Panel);
  panel_->setFrameShadow(QFrame::Sunken);
  image_ = new QLabel(panel_);
  image_->setObjectName("ImageBoard");
  image_->setAttribute(Qt::WA_TranslucentBackground);

  connect(list_, &QListWidget::currentRowChanged, this, &BoardSelector::ListBoxMainBoardClick);
  connect(list_, &QListWidget::itemDoubleClicked, this, &BoardSelector::ListBoxMainBoardDblClick);
  connect(buttonOk_, &QPushButton::clicked, this, &BoardSelector::ButtonOKClick);
  connect(buttonCancel_, &QPushButton::clicked, this, &BoardSelector::ButtonCancelClick);

  FillBoardList();
  ShowBoardPicture();
}

void BoardSelector::FillBoardList() {
  list_->blockSignals(true);
  list_->clear();
  rows_.clear();
  for (const BoardCatalogueRow& row : BoardCatalogue()) {
    if (!offer_.Admits(row.id)) continue;
    list_->addItem(QString::fromLatin1(row.displayName));
    rows_.push_back({row.id, row.picture});
  }
  if (!rows_.empty()) list_->setCurrentRow(0);
  list_->blockSignals(false);
  // With no board to offer there is nothing to confirm.
  buttonOk_->setEnabled(!rows_.empty());
}

void BoardSelector::ShowBoardPicture() {
  const int row = list_->currentRow();
  if (row < 0 || row >= RowCount()) {
    image_->clear();
    return;
  }
  LoadPicture(image_, QString::fromStdString(rows_[static_cast<std::size_t>(row)].picture));
  image_->adjustSize();
  image_->move((panel_->width() - image_->width()) / 2, (panel_->height() - image_->height()) / 2);
}

void BoardSelector::SelectBoard(BoardId id) {
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    if (rows_[row].id == id) {
      list_->setCurrentRow(static_cast<int>(row));
      ShowBoardPicture();
      return;
    }
  }
}

BoardId BoardSelector::SelectedBoardId() const {
  const int row = list_->currentRow();
  return row >= 0 && row < RowCount() ? rows_[static_cast<std::size_t>(row)].id : BoardId::None;
}

void BoardSelector::showEvent(QShowEvent* event) {
  // The client area is centred on the owner's. The toolkit's own placement guesses the height
  // of the title bar and leaves the dialog above the centre.
  if (const QWidget* owner = parentWidget()) {
    const QRect area(owner->mapToGlobal(QPoint(0, 0)), owner->size());
    setGeometry(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2,
                width(), height());
  }
  QDialog::showEvent(event);
}

void BoardSelector::ListBoxMainBoardClick() { ShowBoardPicture(); }

void BoardSelector::ListBoxMainBoardDblClick() {
  if (!rows_.empty()) accept();
}

void BoardSelector::ButtonOKClick() { accept(); }

void BoardSelector::ButtonCancelClick() { reject(); }

}  // namespace brenvale

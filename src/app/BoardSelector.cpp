/*
 * Builds a fixed-layout dialog whose list rows run parallel to `rows_`, so list row i always
 * describes `rows_[i]`. `FillBoardList` adds the catalogue boards the offer admits, then the
 * offered boards the catalogue lacks, then refused board files as unselectable rows.
 * `ShowBoardPicture`, `SelectedBoardId` and the double-click handler all read the current row
 * through `rows_`. Opening a board file can widen `offer_`, after which the list is rebuilt and a
 * row reselected.
 */
#include "app/BoardSelector.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "app/UserBoardOffer.h"
#include "boards/BoardRegistry.h"
#include "forms/BoardSketch.h"
#include "forms/CardPicture.h"
#include "platform/Paths.h"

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
  list_->setGeometry(11, 11, 321, 221);
  list_->setCursor(Qt::PointingHandCursor);
  list_->setStyleSheet("QListWidget::item { height: 20px; }");
  buttonOpen_ = new QPushButton(tr("Open board file..."), this);
  buttonOpen_->setObjectName("ButtonOpenBoardFile");
  buttonOpen_->setGeometry(11, 242, 321, 36);
  buttonOpen_->setToolTip(tr("Read a board file of your own (.toml) and offer its board"));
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
  connect(buttonOpen_, &QPushButton::clicked, this, &BoardSelector::ButtonOpenBoardFileClick);

  // `FillBoardList` sets row 0 with signals blocked, so the first picture has to be drawn by this
  // explicit call.
  FillBoardList();
  ShowBoardPicture();
}

void BoardSelector::FillBoardList() {
  // Blocking signals stops `clear()` and `setCurrentRow` from firing `ShowBoardPicture` while the
  // list and `rows_` disagree. Every caller must therefore draw the picture itself afterwards.
  list_->blockSignals(true);
  list_->clear();
  rows_.clear();
  for (const BoardCatalogueRow& row : BoardCatalogue()) {
    if (!offer_.Admits(row.id)) continue;
    list_->addItem(QString::fromLatin1(row.displayName));
    // Each `addItem` has a matching `push_back`; that pairing is what keeps list indices and
    // `rows_` indices equal.
    rows_.push_back({row.id, row.picture});
  }
  // The user's boards the catalogue does not have, with the picture drawn from their data.
  for (const BoardId id : offer_.Boards()) {
    if (FindCatalogueRow(id)) continue;
    list_->addItem(QString::fromStdString(BoardDisplayName(id)));
    rows_.push_back({id, {}});
  }
  // Counts only the selectable rows. Refused files come after them, so row 0 is a board whenever
  // `boards` > 0.
  const std::size_t boards = rows_.size();
  // The board files that were refused, each with its first problem.
  for (const UserBoardFileRead& file : UserBoardFilesRead()) {
    if (file.Taken()) continue;
    const QString name =
        QString::fromStdString(file.name.empty() ? ExtractFileName(file.path) : file.name);
    const QString problem =
        file.problems.empty() ? QString() : QString::fromStdString(file.problems.front());
    auto* item = new QListWidgetItem(tr("%1 (unavailable)").arg(name), list_);
    // The row cannot be selected. Its `BoardId::None` entry keeps `rows_` aligned and makes
    // `ShowBoardPicture` clear the image.
    item->setFlags(Qt::NoItemFlags);
    item->setToolTip(problem);
    item->setData(Qt::AccessibleDescriptionRole, problem);
    rows_.push_back({BoardId::None, {}});
  }
  if (boards > 0) list_->setCurrentRow(0);
  list_->blockSignals(false);
  // With no board to offer there is nothing to confirm.
  buttonOk_->setEnabled(boards > 0);
}

void BoardSelector::ShowBoardPicture() {
  const int row = list_->currentRow();
  // Also covers row -1, which an empty list reports.
  if (row < 0 || row >= RowCount() || rows_[static_cast<std::size_t>(row)].id == BoardId::None) {
    image_->clear();
    return;
  }
  const Row& shown = rows_[static_cast<std::size_t>(row)];
  if (!shown.picture.empty()) {
    LoadPicture(image_, QString::fromStdString(shown.picture));
  } else if (const std::unique_ptr<Board> board = MakeBoard(shown.id)) {
    // The sketch is drawn 12 pixels smaller than the panel each way, so the fixed 417x320 panel
    // gets a 405x308 sketch that stays inside the sunken frame.
    const BoardSketch sketch(*board, panel_->size() - QSize(12, 12));
    image_->setPixmap(sketch.Picture(devicePixelRatioF()));
  }
  image_->adjustSize();
  // Centres the label in the panel: a 300-wide image lands at x = (417 - 300) / 2 = 58.
  image_->move((panel_->width() - image_->width()) / 2, (panel_->height() - image_->height()) / 2);
}

void BoardSelector::SelectBoard(BoardId id) {
  // Linear search over `rows_`. An id that is not listed leaves the selection and the picture
  // unchanged.
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    if (rows_[row].id == id) {
      list_->setCurrentRow(static_cast<int>(row));
      ShowBoardPicture();
      return;
    }
  }
}

void BoardSelector::ButtonOpenBoardFileClick() {
  openDialog_.mode = FileDialog::Mode::Open;
  openDialog_.filter = "Board file (*.toml)|*.TOML";
  openDialog_.filterIndex = 1;
  openDialog_.defaultExt = "toml";
  if (openDialog_.initialDir.empty()) openDialog_.initialDir = FirstUserBoardFolder();
  if (!CurrentHost().RunFileDialog(openDialog_)) return;
  const std::string path = openDialog_.fileName;
  openDialog_.initialDir = ExtractFilePath(path);
  // A file already taken in this run is its board's row.
  for (const UserBoardFileRead& file : UserBoardFilesRead()) {
    // A file already taken in this run is not read again; its board is only selected, and only if
    // the offer admits it.
    if (file.path == path && file.Taken() && offer_.Admits(file.id)) {
      SelectBoard(file.id);
      return;
    }
  }
  const UserBoardFileRead file = ReadUserBoardFile(path);
  // `offer_` becomes `WithBoard`'s result before the rebuild, so `FillBoardList` sees the new
  // board.
  if (file.Taken()) offer_ = WithBoard(offer_, file.id);
  // Read before `FillBoardList`, which resets the selection to row 0. A refused file therefore
  // leaves the user's earlier choice selected.
  const BoardId selected = SelectedBoardId();
  FillBoardList();
  SelectBoard(file.Taken() ? file.id : selected);
  if (file.Taken()) return;
  std::string detail;
  for (const std::string& problem : file.problems) {
    // Joins the problems with newlines, with none before the first.
    detail += (detail.empty() ? "" : "\n") + problem;
  }
  CurrentHost().ShowMessage(
      "The board file " + path + " cannot be used. Correct it and open it again.",
      MessageIcon::Error, detail);
}

BoardId BoardSelector::SelectedBoardId() const {
  const int row = list_->currentRow();
  return row >= 0 && row < RowCount() ? rows_[static_cast<std::size_t>(row)].id : BoardId::None;
}

void BoardSelector::showEvent(QShowEvent* event) {
  // The client area is centred on the owner's. The toolkit's own placement guesses the height
  // of the title bar and leaves the dialog above the centre.
  if (const QWidget* owner = parentWidget()) {
    // The owner's area is taken in global coordinates. A dialog wider than its owner gets a
    // negative offset: owner 433 wide and dialog 770 gives (433 - 770) / 2 = -168.
    const QRect area(owner->mapToGlobal(QPoint(0, 0)), owner->size());
    setGeometry(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2,
                width(), height());
  }
  QDialog::showEvent(event);
}

void BoardSelector::ListBoxMainBoardClick() { ShowBoardPicture(); }

void BoardSelector::ListBoxMainBoardDblClick() {
  // A refused file's row yields None, so only a board row can accept the dialog.
  if (SelectedBoardId() != BoardId::None) accept();
}

// No check is needed here: OK is enabled only when at least one board row exists.
void BoardSelector::ButtonOKClick() { accept(); }

void BoardSelector::ButtonCancelClick() { reject(); }

}  // namespace brenvale

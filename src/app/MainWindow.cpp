#include "app/MainWindow.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QPushButton>
#include <QScreen>
#include <QSettings>

#include "app/BoardSelector.h"
#include "forms/BoardForm.h"
#include "forms/CardPicture.h"
#include "platform/Host.h"
#include "platform/Paths.h"

namespace brenvale {
namespace {

// The board the program hosts at start when it is offered.
constexpr BoardId kStartBoard = BoardId::Orvel;
// The selector's preselection when no board is hosted.
constexpr BoardId kSelectorStart = static_cast<BoardId>(31);

}  // namespace

MainWindow::MainWindow(const BoardOffer& offer, QWidget* parent) : QWidget(parent), offer_(offer) {
  setWindowTitle("dummy");
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                 Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
  setFixedSize(433, 210);
  setWindowIcon(QIcon(PicturePath("BRENVALE_ICON")));

  currentBoard_ = offer_.Admits(kStartBoard) ? kStartBoard : BoardId::None;
  if (currentBoard_ != BoardId::None) {
    HostBoardForm(currentBoard_);
  } else {
    ChooseMainBoard(true);
    WriteIniSettings();
  }
}

MainWindow::~MainWindow() {
  ReleaseBoardForm();
  WriteIniSettings();
}

void MainWindow::HostBoardForm(BoardId id) {
  ReleaseBoardForm();
  QString why;
  hosted_ = CreateBoardForm(id, offer_, this, &why);
  if (!hosted_) {
    // Only boards with a form are offered; this guards a build that is not.
    CurrentHost().ShowMessage(
        "The board " + std::to_string(ToInt(id)) + " has no configuration form in this program.",
        MessageIcon::Error, why.toStdString());
    return;
  }
  currentBoard_ = id;
  hosted_->setWindowFlags(Qt::Widget);
  hosted_->move(0, 0);
  hosted_->show();
  const QSize size = hosted_->size();
  setFixedSize(size);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
  }
}

void MainWindow::ReleaseBoardForm() {
  if (!hosted_) return;
  delete hosted_;
  hosted_ = nullptr;
}

void MainWindow::ChooseMainBoard(bool firstRun) {
  BoardSelector selector(offer_, this);
  if (currentBoard_ == BoardId::None) currentBoard_ = kSelectorStart;
  selector.SelectBoard(currentBoard_);
  if (firstRun) selector.ButtonCancel()->setEnabled(false);
  const int result = selector.exec();
  if (result == QDialog::Accepted && selector.SelectedBoardId() != BoardId::None) {
    HostBoardForm(selector.SelectedBoardId());
  }
}

std::string MainWindow::IniPath() {
  const QString base = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  return ChangeFileExt(CurrentHost().ExecutableDir() + base.toStdString(), ".INI");
}

void MainWindow::WriteIniSettings() {
  // Written, never read back; a file that cannot be written is passed over in silence.
  QSettings ini(QString::fromStdString(IniPath()), QSettings::IniFormat);
  ini.setValue("Brenvale/MainBoard", ToInt(currentBoard_));
  ini.sync();
}

bool MainWindow::event(QEvent* e) {
  if (e->type() == kSelectBoardEvent) {
    ChooseMainBoard(false);
    return true;
  }
  return QWidget::event(e);
}

}  // namespace brenvale

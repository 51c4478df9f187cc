#include "app/MainWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "app/BoardSelector.h"
#include "forms/BoardForm.h"
#include "forms/CardPicture.h"
#include "platform/Host.h"
#include "project/ProgramFiles.h"

namespace brenvale {

MainWindow::MainWindow(const BoardOffer& offer, QWidget* parent) : QWidget(parent), offer_(offer) {
  // A fixed dialog border with the close box only: no minimise or maximise button.
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(433, 210);
  // The icon is drawn from its SVG, which needs the icon engine and the type database: the
  // window takes it once it is up, so that its first map does not wait for either.
  QTimer::singleShot(0, this, [this] { setWindowIcon(QIcon(PicturePath("BRENVALE_ICON"))); });
  // The hosted form gives the window its caption.
  const BoardId start = ReadLastBoard(IniPath(), offer_);
  if (start != BoardId::None) HostBoardForm(start);
}

MainWindow::~MainWindow() {
  ReleaseBoardForm();
  WriteIniSettings();
}

void MainWindow::HostBoardForm(BoardId id) {
  QString why;
  BoardForm* form = CreateBoardForm(id, offer_, this, &why);
  if (!form) {
    // Only boards with a form are offered; this guards a build that is not.
    CurrentHost().ShowMessage(
        "The board " + std::to_string(ToInt(id)) + " has no configuration form in this program.",
        MessageIcon::Error, why.toStdString());
    return;
  }
  if (hosted_) lastChoices_[hosted_->Id()] = hosted_->CollectedBoard()->Settings().Encoded();
  if (const auto kept = lastChoices_.find(id); kept != lastChoices_.end()) {
    form->ShowChoices(kept->second);
  }
  ReleaseBoardForm();
  hosted_ = form;
  currentBoard_ = id;
  hosted_->setWindowFlags(Qt::Widget);
  hosted_->move(0, 0);
  hosted_->show();
  hosted_->FocusProjectName();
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

void MainWindow::ChooseMainBoard() {
  BoardSelector selector(offer_, this);
  selector.SelectBoard(currentBoard_);
  const int result = selector.exec();
  // A board file opened in the selector stays offered, whether or not its board was chosen.
  offer_ = selector.Offer();
  if (result == QDialog::Accepted && selector.SelectedBoardId() != BoardId::None) {
    HostBoardForm(selector.SelectedBoardId());
  }
}

std::string MainWindow::IniPath() {
  const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
  return LastBoardFilePath(LocateProgramFiles(CurrentHost().ExecutableDir()),
                           program.toStdString());
}

void MainWindow::WriteIniSettings() {
  Host& host = CurrentHost();
  const ProgramFiles files = LocateProgramFiles(host.ExecutableDir());
  if (const std::optional<Message> problem =
          SaveLastBoard(files, IniPath(), offer_, currentBoard_)) {
    host.Show(*problem);
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Exit closes the form before the window; the close box reaches the window alone.
  if (hosted_ && !hosted_->isHidden()) hosted_->close();
  QWidget::closeEvent(event);
}

bool MainWindow::event(QEvent* e) {
  if (e->type() == kSelectBoardEvent) {
    ChooseMainBoard();
    return true;
  }
  return QWidget::event(e);
}

}  // namespace brenvale

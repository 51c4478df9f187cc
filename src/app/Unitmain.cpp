/*
 * Builds the main window and hosts the fixed board's form in it, or makes the user pick a board
 * first when that board is not enabled. The window is resized and centred around each hosted form.
 * Boards are switched when a kSelectBoardEvent arrives, and the hosted board is written to the INI
 * file after the first pick and on destruction.
 */
#include "app/Unitmain.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSettings>

#include "app/Ui_selector.h"
#include "forms/Boardform.h"
#include "platform/Host.h"
#include "platform/Paths.h"

namespace brenvale {

TFormMain::TFormMain(QWidget* owner) : QWidget(owner) {
  setWindowTitle("dummy");
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                 Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
  setFixedSize(433, 210);
  setWindowIcon(QIcon(":/pictures/BRENVALE_ICON"));

  currentBoard_ = kBoardOrvel;  // the build's fixed board
  // A disabled fixed board counts as no board, which sends the start through the selector with
  // Cancel disabled.
  if (!IsMainBoardEnabled(currentBoard_)) currentBoard_ = 0;
  if (currentBoard_ != 0) {
    HostBoardForm(currentBoard_);
  } else {
    ChooseMainBoard(true);
    WriteIniSettings();
  }
}

TFormMain::~TFormMain() {
  ReleaseBoardForm();
  WriteIniSettings();
}

void TFormMain::HostBoardForm(MainBoardId id) {
  // The old form is destroyed before the new one is made, so when creation fails no form is hosted
  // and currentBoard_ keeps its previous id.
  ReleaseBoardForm();
  hosted_ = CreateBoardForm(id, this);
  if (!hosted_) {
    // Only boards with a form are admitted by the build; this guards a build that is not.
    CurrentHost().ShowMessage(
        "The board " + std::to_string(id) + " has no configuration form in this program.",
        MessageIcon::Error);
    return;
  }
  currentBoard_ = id;
  // Made a plain child widget, the form sits at the window's top left, and the window takes
  // exactly its size.
  hosted_->setWindowFlags(Qt::Widget);
  hosted_->move(0, 0);
  hosted_->show();
  const QSize size = hosted_->size();
  setFixedSize(size);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    // Centres on the whole primary screen, not only its available area.
    move((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
  }
}

void TFormMain::ReleaseBoardForm() {
  if (!hosted_) return;
  delete hosted_;
  hosted_ = nullptr;
}

void TFormMain::ChooseMainBoard(bool firstRun) {
  TFormBoardSelector selector(this);
  if (currentBoard_ == 0) currentBoard_ = 31;
  selector.SelectBoard(currentBoard_);
  if (firstRun) selector.ButtonCancel()->setEnabled(false);
  const int result = selector.exec();
  // A cancelled selector, or an accepted one with no board selected, keeps the hosted form.
  if (result == QDialog::Accepted && selector.SelectedBoardId() != 0) {
    HostBoardForm(selector.SelectedBoardId());
  }
}

std::string TFormMain::IniPath() {
  const QString base = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  return ChangeFileExt(CurrentHost().ExecutableDir() + base.toStdString(), ".INI");
}

void TFormMain::WriteIniSettings() {
  // Written, never read back; a file that cannot be written is passed over in silence.
  QSettings ini(QString::fromStdString(IniPath()), QSettings::IniFormat);
  ini.setValue("Brenvale/MainBoard", currentBoard_);
  ini.sync();
}

bool TFormMain::event(QEvent* e) {
  // The selector runs from the window's event handling, and the event is consumed rather than
  // passed on to QWidget.
  if (e->type() == kSelectBoardEvent) {
    ChooseMainBoard(false);
    return true;
  }
  return QWidget::event(e);
}

}  // namespace brenvale

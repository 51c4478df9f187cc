/*
 * Maps the program's host calls onto Qt. Messages and yes/no questions become modal message boxes
 * owned by the active window. A file request becomes a QFileDialog whose chosen path is written
 * back into the request. The beep, the executable's folder and the clock come from the application
 * and the system.
 */
#include "app/QtHost.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QStringList>
#include <QTreeView>
#include <algorithm>

namespace brenvale {
namespace {

QString MessageText(const std::string& text) {
  // Texts arrive in the local 8-bit encoding, and Windows line ends become single newlines so that
  // FitTextLines, which splits on '\n', measures each line once.
  QString shown = QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
  shown.replace("\r\n", "\n");
  return shown;
}

// Widens the box's texts to their longest line, up to most of the screen's width, so that a
// line (a path above all) is not wrapped into a narrow column.
void FitTextLines(QMessageBox& box) {
  const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
  // The cap is three fifths of the usable width, for example 1152 pixels on a 1920-pixel screen,
  // or 800 when no screen is known.
  const int limit = screen ? screen->availableGeometry().width() * 3 / 5 : 800;
  // These are the object names QMessageBox gives its main and informative labels; a label that is
  // not found is skipped.
  for (const char* name : {"qt_msgbox_label", "qt_msgbox_informativelabel"}) {
    auto* label = box.findChild<QLabel*>(name);
    if (!label) continue;
    int widest = 0;
    for (const QString& line : label->text().split('\n')) {
      widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
    }
    label->setMinimumWidth(std::min(widest + 2 * label->margin() + 4, limit));
  }
}

}  // namespace

void QtHost::Show(const Message& message) {
  const QMessageBox::Icon icon = message.icon == MessageIcon::Error     ? QMessageBox::Critical
                                 : message.icon == MessageIcon::Warning ? QMessageBox::Warning
                                                                        : QMessageBox::Information;
  QMessageBox box(icon, QApplication::applicationName(), MessageText(message.text), QMessageBox::Ok,
                  QApplication::activeWindow());
  // User texts (names, prefixes, paths) are shown as they are, never as markup.
  box.setTextFormat(Qt::PlainText);
  if (!message.detail.empty()) box.setInformativeText(MessageText(message.detail));
  FitTextLines(box);
  box.exec();
}

bool QtHost::Confirm(const Message& question) {
  QMessageBox box(QMessageBox::Question, QApplication::applicationName(),
                  MessageText(question.text), QMessageBox::Yes | QMessageBox::No,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  // Yes is the default button, and the result is true only when the box ends with Yes, so any
  // other outcome counts as No.
  box.setDefaultButton(QMessageBox::Yes);
  if (!question.detail.empty()) box.setInformativeText(MessageText(question.detail));
  return box.exec() == QMessageBox::Yes;
}

void QtHost::Beep() { QApplication::beep(); }

std::string QtHost::ExecutableDir() {
  std::string dir = QDir::toNativeSeparators(QCoreApplication::applicationDirPath()).toStdString();
  // The returned folder always ends in the separator, so a file name can be appended directly, as
  // IniPath does.
  if (dir.empty() || dir.back() != QDir::separator().toLatin1())
    dir += QDir::separator().toLatin1();
  return dir;
}

LocalDateTime QtHost::Now() {
  const QDateTime now = QDateTime::currentDateTime();
  return {now.date().year(), now.date().month(),  now.date().day(),
          now.time().hour(), now.time().minute(), now.time().second()};
}

QString QtNameFilter(const std::string& filter) {
  const QString text = QString::fromStdString(filter);
  // A filter without '|' is taken to be in Qt's form already and is returned unchanged.
  const qsizetype bar = text.indexOf('|');
  if (bar < 0) return text;
  QString description = text.left(bar);
  const qsizetype open = description.indexOf('(');
  if (open >= 0) description = description.left(open).trimmed();
  QStringList patterns;
  for (const QString& pattern : text.mid(bar + 1).split(';', Qt::SkipEmptyParts)) {
    patterns << pattern.toLower() << pattern.toUpper();
  }
  // Example: "Config (*.cfg)|*.CFG;*.txt" gives "Config (*.cfg *.CFG *.txt *.TXT)";
  // removeDuplicates keeps a pattern once when its lower and upper forms are equal, as for "*".
  patterns.removeDuplicates();
  return description + " (" + patterns.join(' ') + ")";
}

bool QtHost::RunFileDialog(FileDialog& dialog) {
  QFileDialog qt(QApplication::activeWindow());
  const bool save = dialog.mode == FileDialog::Mode::Save;
  qt.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  qt.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  qt.setNameFilters({QtNameFilter(dialog.filter), QObject::tr("All Files (*)")});
  qt.selectNameFilter(QtNameFilter(dialog.filter));
  qt.setDefaultSuffix(QString::fromStdString(dialog.defaultExt));
  if (!dialog.confirmOverwrite) qt.setOption(QFileDialog::DontConfirmOverwrite);
  if (!dialog.initialDir.empty()) qt.setDirectory(QString::fromStdString(dialog.initialDir));
  if (!dialog.fileName.empty()) {
    // Only the name part is preselected; the folder comes from initialDir.
    qt.selectFile(QFileInfo(QString::fromStdString(dialog.fileName)).fileName());
  }
  // The toolkit's own dialog shows a file's size, kind and date whole ("280 bytes"), in a
  // dialog wide enough for them where the screen allows.
  if (auto* details = qt.findChild<QTreeView*>("treeView")) {
    const QScreen* screen = qt.screen() ? qt.screen() : QGuiApplication::primaryScreen();
    const int room = screen ? screen->availableGeometry().width() * 4 / 5 : 800;
    // The dialog only ever grows: its width becomes at least 800 pixels, or four fifths of the
    // usable screen width when that is less, and a wider dialog keeps its width.
    qt.resize(std::max(qt.width(), std::min(800, room)), qt.height());
    // Column 0, the file name, keeps its own width, and the other columns fit their contents.
    for (int column = 1; column < details->header()->count(); ++column) {
      details->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
  }
  // On cancel or an empty selection, dialog.fileName is left as it was.
  if (qt.exec() != QDialog::Accepted || qt.selectedFiles().isEmpty()) return false;
  dialog.fileName = QDir::toNativeSeparators(qt.selectedFiles().front()).toStdString();
  return true;
}

}  // namespace brenvale

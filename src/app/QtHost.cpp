#include "app/QtHost.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

namespace brenvale {
namespace {

QString MessageText(const std::string& text) {
  QString shown = QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
  shown.replace("\r\n", "\n");
  return shown;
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
  box.exec();
}

bool QtHost::Confirm(const Message& question) {
  QMessageBox box(QMessageBox::Question, QApplication::applicationName(),
                  MessageText(question.text), QMessageBox::Yes | QMessageBox::No,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Yes);
  if (!question.detail.empty()) box.setInformativeText(MessageText(question.detail));
  return box.exec() == QMessageBox::Yes;
}

void QtHost::Beep() { QApplication::beep(); }

std::string QtHost::ExecutableDir() {
  std::string dir = QDir::toNativeSeparators(QCoreApplication::applicationDirPath()).toStdString();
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
  const qsizetype bar = text.indexOf('|');
  if (bar < 0) return text;
  QString description = text.left(bar);
  const qsizetype open = description.indexOf('(');
  if (open >= 0) description = description.left(open).trimmed();
  QStringList patterns;
  for (const QString& pattern : text.mid(bar + 1).split(';', Qt::SkipEmptyParts)) {
    patterns << pattern.toLower() << pattern.toUpper();
  }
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
    qt.selectFile(QFileInfo(QString::fromStdString(dialog.fileName)).fileName());
  }
  if (qt.exec() != QDialog::Accepted || qt.selectedFiles().isEmpty()) return false;
  dialog.fileName = QDir::toNativeSeparators(qt.selectedFiles().front()).toStdString();
  return true;
}

}  // namespace brenvale

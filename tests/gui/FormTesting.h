// What the GUI tests share: a fresh executable folder with a recording host per test, the
// widgets of a form by their object names, a user's choice in a drop-down list, files.
#pragma once

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "boards/BoardRegistry.h"
#include "support/RecordingHost.h"

namespace brenvale::test {

inline const std::string kSuccessHead =
    "Generate Quartus Project successfully.\r\nThe project is located in the folder:\r\n";

// Every test runs as a program started from its own empty folder: the host answers the
// dialogs, records the messages and names that folder as the executable's.
class FreshFolder {
 public:
  FreshFolder() : scoped_(host) { host.executableDir = (dir_.path() + "/").toStdString(); }
  QString Path(const QString& name) const { return dir_.filePath(name); }
  std::string PathText(const QString& name) const { return Path(name).toStdString(); }

  RecordingHost host;

 private:
  QTemporaryDir dir_;
  ScopedHost scoped_;
};

// The widget of that name and type; the test stops when the form has none.
template <class Widget>
Widget& Child(const QObject& form, const QString& name) {
  auto* widget = form.findChild<Widget*>(name);
  if (!widget) qFatal("no widget %s", qPrintable(name));
  return *widget;
}

inline QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A settings file of the board: its defaults with the changes applied.
inline bool WriteSettings(const QString& path, BoardId board,
                          const std::function<void(BoardSettings&)>& change) {
  std::unique_ptr<Board> settings = MakeBoard(board);
  change(settings->Settings());
  const std::string bytes = settings->Settings().Encoded();
  return WriteAll(path, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

// What a user's choice in a drop-down list does: the entry is selected and the list's
// handler runs.
inline bool Choose(QComboBox& combo, const QString& text) {
  const int index = combo.findText(text);
  if (index < 0) return false;
  combo.setCurrentIndex(index);
  emit combo.activated(index);
  return true;
}

}  // namespace brenvale::test

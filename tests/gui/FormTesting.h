// What the GUI tests share: a fresh executable folder with a recording host per test, the
// main window or a form under test, the widgets of a form by their object names, a user's
// choice in a drop-down list, reading order, files and their comparison with golden files.
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>
#include <string_view>

#include "app/MainWindow.h"
#include "boards/BoardRegistry.h"
#include "forms/BoardForm.h"
#include "support/RecordingHost.h"
#include "support/TestBoards.h"
#include "support/TextTools.h"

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

// Where the bytes first differ (see support/TextTools.h); empty when they are equal.
inline QString FirstDifference(const QByteArray& expected, const QByteArray& actual) {
  return QString::fromStdString(
      FirstDifference(std::string_view(expected.constData(), static_cast<size_t>(expected.size())),
                      std::string_view(actual.constData(), static_cast<size_t>(actual.size()))));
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

// The bytes of a settings file of the board: its defaults under the project name.
inline QByteArray SettingsBytes(BoardId board, const char* projectName) {
  std::unique_ptr<Board> settings = MakeBoard(board);
  settings->Settings().SetText("ProjectName", projectName);
  const std::string bytes = settings->Settings().Encoded();
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

inline const BoardOffer kAllBoards({kVardon, kTamsel, kOrvel, kKestrin});

inline void Click(const QObject& form, const char* button) {
  QTest::mouseClick(&Child<QPushButton>(form, button), Qt::LeftButton);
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

inline QStringList Sorted(QStringList names) {
  names.sort();
  return names;
}

// Whether a comes before b in reading order: a row above comes first, and of two widgets side
// by side (their heights overlap) the left one.
inline bool ReadsBefore(const QRect& a, const QRect& b) {
  const bool sideBySide = a.top() <= b.bottom() && b.top() <= a.bottom();
  return sideBySide ? a.left() < b.left() : a.top() < b.top();
}

// Runs the action on the modal dialog the code under test opens next, once it is shown.
template <class Dialog, class Action>
void OnNextModal(Action action) {
  QTimer::singleShot(0, [action] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (!dialog) qFatal("no modal dialog of the expected kind");
    action(*dialog);
  });
}

// Every check box shows its flag of the block: the box is found by the caption the block's
// layout gives the flag, and the form has no box without a flag.
inline void ExpectBoxesShow(const BoardForm& form) {
  int flags = 0;
  const QList<QCheckBox*> boxes = form.findChildren<QCheckBox*>();
  for (const FieldValue& field : form.CurrentBoard().Settings().Fields()) {
    if (field.type != FieldType::Flag) continue;
    ++flags;
    const QString caption = QString::fromStdString(field.caption);
    const auto box = std::find_if(boxes.begin(), boxes.end(),
                                  [&](const QCheckBox* b) { return b->text() == caption; });
    QVERIFY2(box != boxes.end(), qPrintable("no check box " + caption));
    QVERIFY2((*box)->isChecked() == (field.number != 0), qPrintable(caption));
  }
  QCOMPARE(boxes.size(), flags);
}

// The base of the GUI tests: a fresh folder per test (StartFresh in init, Finish in cleanup)
// with the recording host that answers for it.
class FolderBench {
 public:
  void StartFresh() { folder_ = std::make_unique<FreshFolder>(); }
  void Finish() { folder_.reset(); }

  RecordingHost& Host() { return folder_->host; }
  QString Path(const QString& name) const { return folder_->Path(name); }
  std::string PathText(const QString& name) const { return folder_->PathText(name); }

  // The files in the folder are byte for byte those of tests/golden/<golden>/.
  void ExpectGolden(const QString& folder, const char* golden, const QStringList& files) {
    for (const QString& file : files) {
      const QString difference = FirstDifference(
          ReadAll(QString(BRENVALE_SOURCE_DIR) + "/tests/golden/" + golden + "/" + file),
          ReadAll(Path(folder + "/" + file)));
      QVERIFY2(difference.isEmpty(), qPrintable(file + " differs at " + difference));
    }
  }

 private:
  std::unique_ptr<FreshFolder> folder_;
};

// The base of the main window's tests: the program as a user starts it, in a fresh folder.
class MainWindowBench : public FolderBench {
 public:
  // The main window as the program starts it with the boards of the offer (by default the
  // one board of the default build).
  static std::unique_ptr<MainWindow> Start(const BoardOffer& offer = BoardOffer({kOrvel})) {
    return std::make_unique<MainWindow>(offer);
  }
  static BoardForm& Form(MainWindow& main) { return *main.HostedForm(); }
  template <class Widget>
  static Widget& In(MainWindow& main, const char* name) {
    return Child<Widget>(Form(main), name);
  }
};

// The base of the form tests: a board's form created directly with a plain owner window, in
// a fresh folder per test.
class FormBench : public FolderBench {
 public:
  void Finish() {
    owner_.reset();
    FolderBench::Finish();
  }

  QWidget& Owner() { return *owner_; }
  // Deletes the owner and with it its form (without closing it).
  void CloseOwner() { owner_.reset(); }

  // The board's form under a new owner; the form before goes with its owner.
  BoardForm& Open(BoardId board) {
    owner_ = std::make_unique<QWidget>();
    BoardForm* form = CreateBoardForm(board, kAllBoards, owner_.get());
    if (!form) qFatal("no form of board %d", ToInt(board));
    return *form;
  }

  // Generate, with the project dialog answered by the project file in the proposed folder.
  void Generate(BoardForm& form, const QString& folder, const QString& name) {
    Host().dialogAnswers = {PathText(folder + "/" + name + ".qpf")};
    Click(form, "ButtonGen");
    QCOMPARE(QString::fromStdString(Host().dialogs.at(0).initialDir), Path(folder + "/"));
  }

 private:
  std::unique_ptr<QWidget> owner_;
};

}  // namespace brenvale::test

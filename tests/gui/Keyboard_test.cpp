// Every board's form from the keyboard, in the main window as the program shows it: the focus
// starts on the project name, Tab goes through the form in reading order, Enter generates
// (Generate is the default button) and a card's picture opens its pins with Space or Enter.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "forms/CardPinsDialog.h"
#include "tests/gui/FormTesting.h"

using namespace brenvale;
using namespace brenvale::test;

namespace {

const BoardId kBoards[] = {kOrvel, kKestrin, kTamsel, kVardon};

// The main window showing the board's form, active, with a card on every header (so that every
// card picture shows).
std::unique_ptr<MainWindow> Show(BoardId board) {
  auto main = std::make_unique<MainWindow>(kAllBoards);
  main->HostBoardForm(board);
  for (QComboBox* combo : main->HostedForm()->findChildren<QComboBox*>()) {
    if (combo->objectName().startsWith("ComboBoxGpio") || combo->objectName() == "ComboBoxHsmc") {
      combo->setCurrentIndex(1);
      emit combo->activated(1);
    }
  }
  main->show();
  QApplication::setActiveWindow(main.get());
  if (!QTest::qWaitForWindowActive(main.get())) qFatal("the main window did not become active");
  return main;
}

QString FocusName() {
  const QWidget* focus = QApplication::focusWidget();
  return focus ? focus->objectName() : QString("(none)");
}

// The names of the widgets Tab visits from the project name until it comes back to it.
QStringList TabChain() {
  QStringList chain{FocusName()};
  for (int i = 0; i < 100; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    if (FocusName() == chain.front()) return chain;
    chain << FocusName();
  }
  return chain;
}

}  // namespace

class KeyboardTest : public QObject, public FolderBench {
  Q_OBJECT

 private slots:
  void init() { StartFresh(); }
  void cleanup() { Finish(); }

  void theFocusStartsOnTheProjectName() {
    for (BoardId board : kBoards) {
      auto main = Show(board);
      QCOMPARE(FocusName(), QString("EditProjectName"));
      // Space there types a space; it opens no dialog.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
      QVERIFY(Host().dialogs.empty());
    }
  }

  void tabGoesThroughTheFormInReadingOrder() {
    for (BoardId board : kBoards) {
      auto main = Show(board);
      BoardForm& form = *main->HostedForm();
      const QStringList chain = TabChain();
      const QString shown = QString::number(ToInt(board)) + ": " + chain.join(", ");
      // Every control the keyboard can use is visited once.
      QStringList reachable;
      for (const QWidget* widget : form.findChildren<QWidget*>()) {
        if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) &&
            !widget->objectName().startsWith("qt_")) {
          reachable << widget->objectName();
        }
      }
      QCOMPARE(Sorted(chain), Sorted(reachable));
      // First the choices of the group, in reading order; then the buttons below the board
      // picture, left to right; Change Main Board, above the picture, closes the circle.
      const auto& group = Child<QGroupBox>(form, "GroupBox1");
      int buttons = 0;
      while (buttons < chain.size() && !group.isAncestorOf(&Child<QWidget>(form, chain[buttons]))) {
        ++buttons;
      }
      QVERIFY2(buttons == 0, qPrintable(shown));
      int end = 0;
      while (end < chain.size() && group.isAncestorOf(&Child<QWidget>(form, chain[end]))) ++end;
      for (int i = 0; i < end; ++i) {
        for (int j = i + 1; j < end; ++j) {
          const QRect a = Child<QWidget>(form, chain[i]).geometry();
          const QRect b = Child<QWidget>(form, chain[j]).geometry();
          QVERIFY2(!ReadsBefore(b, a),
                   qPrintable(chain[j] + " reads before " + chain[i] + " in " + shown));
        }
      }
      QStringList rest = chain.mid(end);
      QStringList expected{"ButtonSave", "ButtonLoad", "ButtonGen", "ButtonExit"};
      if (Child<QWidget>(form, "ButtonMainBoardSelect").isVisible()) {
        expected << "ButtonMainBoardSelect";
      }
      QCOMPARE(rest, expected);
    }
  }

  void enterGeneratesAndPressesAFocusedButton() {
    auto main = Show(kOrvel);
    QVERIFY(Child<QPushButton>(*main->HostedForm(), "ButtonGen").isDefault());
    // Enter in a field or on a check box is Generate's.
    for (const char* name : {"EditProjectName", "CheckBoxUART", "ComboBoxGpio0"}) {
      Host().dialogs.clear();
      auto& widget = Child<QWidget>(*main->HostedForm(), name);
      widget.setFocus();
      QTest::keyClick(&widget, Qt::Key_Return);
      QCOMPARE(Host().dialogs.size(), size_t(1));
      QCOMPARE(Host().dialogs[0].filter, std::string("Quartus Project File (*.qpf)|*.QPF"));
    }
    // Enter on a focused button presses that button.
    Host().dialogs.clear();
    auto& save = Child<QPushButton>(*main->HostedForm(), "ButtonSave");
    save.setFocus();
    QTest::keyClick(&save, Qt::Key_Enter);
    QCOMPARE(Host().dialogs.size(), size_t(1));
    QCOMPARE(Host().dialogs[0].filter, std::string("Board Configuration Files (*.cfg)|*.CFG"));
  }

  void theCardPictureOpensItsPinsFromTheKeyboard_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Enter") << int(Qt::Key_Return);
  }

  void theCardPictureOpensItsPinsFromTheKeyboard() {
    QFETCH(int, key);
    auto main = Show(kVardon);
    for (const char* name : {"ImageGpio", "ImageHSMC"}) {
      auto& picture = Child<QLabel>(*main->HostedForm(), name);
      QVERIFY(picture.focusPolicy() & Qt::TabFocus);
      QVERIFY(!picture.accessibleName().isEmpty());
      picture.setFocus();
      QString title;
      OnNextModal<CardPinsDialog>([&title](CardPinsDialog& dialog) {
        title = dialog.windowTitle();
        dialog.reject();
      });
      QTest::keyClick(&picture, static_cast<Qt::Key>(key));
      QVERIFY2(!title.isEmpty(), name);
    }
  }
};

QTEST_MAIN(KeyboardTest)
#include "Keyboard_test.moc"

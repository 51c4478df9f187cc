// The board selector, on its own and as the main window runs it on Change Main Board, and the
// journey of a user who switches board and starts the program again. Under the offscreen
// platform, with the selector's modal loop answered by the test.
#include "app/BoardSelector.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "app/MainWindow.h"
#include "config/Version.h"
#include "forms/BoardView.h"
#include "platform/IniFile.h"
#include "tests/gui/FormTesting.h"

using namespace brenvale;
using namespace brenvale::test;

namespace {

const BoardOffer kOrvelOnly({kOrvel});

}  // namespace

class BoardSelectorTest : public QObject, public MainWindowBench {
  Q_OBJECT

 private slots:
  void init() { StartFresh(); }
  void cleanup() { Finish(); }

  void theSelectorOffersTheCataloguedBoardsOfTheOffer_data() {
    QTest::addColumn<QList<int>>("offer");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("the default build") << QList<int>{44} << QStringList{"Orvel"};
    // Every board with a definition has its catalogue row, Vardon too.
    QTest::newRow("every board") << QList<int>{42, 43, 44, 45}
                                 << QStringList{"Vardon", "Tamsel", "Orvel", "Kestrin"};
    QTest::newRow("Vardon alone") << QList<int>{42} << QStringList{"Vardon"};
    QTest::newRow("nothing offered") << QList<int>{} << QStringList{};
  }

  void theSelectorOffersTheCataloguedBoardsOfTheOffer() {
    QFETCH(QList<int>, offer);
    QFETCH(QStringList, rows);
    std::vector<BoardId> ids;
    for (int id : offer) ids.push_back(static_cast<BoardId>(id));
    BoardSelector selector(BoardOffer(ids), nullptr);
    QCOMPARE(selector.windowTitle(), QString("FPGA Main Board Selector"));
    QStringList shown;
    for (int row = 0; row < selector.ListBoxMainBoard()->count(); ++row) {
      shown << selector.ListBoxMainBoard()->item(row)->text();
    }
    QCOMPARE(shown, rows);
    QCOMPARE(selector.ButtonOK()->isEnabled(), !rows.isEmpty());
    if (rows.isEmpty()) {
      QCOMPARE(selector.SelectedBoardId(), BoardId::None);
      return;
    }
    QCOMPARE(selector.ListBoxMainBoard()->currentRow(), 0);
    // A board that is not listed leaves the first row selected.
    selector.SelectBoard(static_cast<BoardId>(31));
    QCOMPARE(selector.ListBoxMainBoard()->currentRow(), 0);
  }

  void theSelectorShowsTheChosenBoardsPictureCentred() {
    BoardSelector selector(kOrvelOnly, nullptr);
    QCOMPARE(selector.SelectedBoardId(), kOrvel);
    const QLabel* image = selector.ImageBoard();
    QCOMPARE(image->property("pictureName").toString(), QString("ORVEL_BITMAP"));
    QCOMPARE(image->x(), (417 - image->width()) / 2);
    QCOMPARE(image->y(), (320 - image->height()) / 2);
    selector.ButtonCancel()->setEnabled(false);
    selector.ListBoxMainBoardDblClick();
    QCOMPARE(selector.result(), int(QDialog::Accepted));
  }

  void cancelLeavesTheSelectorRejected() {
    BoardSelector selector(kOrvelOnly, nullptr);
    QTest::mouseClick(selector.ButtonCancel(), Qt::LeftButton);
    QCOMPARE(selector.result(), int(QDialog::Rejected));
  }

  // Without Orvel the start opens the first offered board's form; no selector asks first.
  void withoutOrvelTheFirstOfferedBoardOpens() {
    bool asked = false;
    QTimer::singleShot(0, [&asked] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        asked = true;
        modal->close();
      }
    });
    {
      auto main = std::make_unique<MainWindow>(BoardOffer({kKestrin, kVardon}));
      QVERIFY(main->HostedForm());
      QCOMPARE(main->HostedForm()->Id(), kVardon);
      QCOMPARE(main->windowTitle(), QString("Vardon V") + kVersion);
    }
    QCoreApplication::processEvents();
    QVERIFY(!asked);
    QCOMPARE(ReadIniValue(MainWindow::IniPath(), "Brenvale", "MainBoard"), std::string("42"));
  }

  void changeMainBoardHostsTheChosenBoardsNewForm() {
    auto main = std::make_unique<MainWindow>(kAllBoards);
    QVERIFY(!In<QPushButton>(*main, "ButtonMainBoardSelect").isHidden());
    bool cancelEnabled = false;
    BoardId preselected = BoardId::None;
    OnNextModal<BoardSelector>([&](BoardSelector& selector) {
      cancelEnabled = selector.ButtonCancel()->isEnabled();
      preselected = selector.SelectedBoardId();
      selector.SelectBoard(kTamsel);
      QTest::mouseClick(selector.ButtonOK(), Qt::LeftButton);
    });
    QTest::mouseClick(&In<QPushButton>(*main, "ButtonMainBoardSelect"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(main.get());
    QVERIFY(cancelEnabled);
    QCOMPARE(preselected, kOrvel);
    QCOMPARE(main->HostedForm()->Id(), kTamsel);
    QCOMPARE(main->CurrentBoard(), kTamsel);
    QCOMPARE(main->windowTitle(), QString("Tamsel V") + kVersion);
    QCOMPARE(main->size(), QSize(789, 520));
    QCOMPARE(main->findChildren<BoardForm*>().size(), 1);
    // The replaced form was not closed, so it saved nothing.
    QVERIFY(!QFile::exists(Path("default.cfg")));
  }

  // The selector opens with its client area centred on the main window's. (The offscreen
  // platform reports window frames exactly, so the toolkit's own placement passes here too;
  // under a window manager it guesses the title bar and leaves the dialog above the centre.)
  void theSelectorOpensCentredOnTheMainWindow() {
    auto main = std::make_unique<MainWindow>(kAllBoards);
    main->show();
    QRect placed;
    OnNextModal<BoardSelector>([&](BoardSelector& selector) {
      placed = selector.geometry();
      selector.reject();
    });
    main->ChooseMainBoard();
    const QRect window = main->geometry();
    QCOMPARE(placed.size(), QSize(770, 342));
    QCOMPARE(placed.topLeft(), window.topLeft() + QPoint((794 - 770) / 2, (474 - 342) / 2));
    QCOMPARE(main->HostedForm()->Id(), kOrvel);
  }

  // A user switches to Tamsel, changes its choices and leaves by Exit; the next start brings
  // back Tamsel with those choices and says nothing.
  void aSwitchedBoardComesBackAfterARestart() {
    {
      auto main = std::make_unique<MainWindow>(kAllBoards);
      QCOMPARE(main->HostedForm()->Id(), kOrvel);
      OnNextModal<BoardSelector>([](BoardSelector& selector) {
        selector.SelectBoard(kTamsel);
        QTest::mouseClick(selector.ButtonOK(), Qt::LeftButton);
      });
      QTest::mouseClick(&In<QPushButton>(*main, "ButtonMainBoardSelect"), Qt::LeftButton);
      QCoreApplication::sendPostedEvents(main.get());
      QCOMPARE(main->HostedForm()->Id(), kTamsel);
      In<QCheckBox>(*main, "CheckBoxHPS").click();
      In<QCheckBox>(*main, "CheckBoxUART").click();
      QVERIFY(Choose(In<QComboBox>(*main, "ComboBoxGpio1"), "Camera Card"));
      In<QLineEdit>(*main, "EditPrefixGpio1").setText("CAM_");
      QTest::mouseClick(&In<QPushButton>(*main, "ButtonExit"), Qt::LeftButton);
    }
    auto main = std::make_unique<MainWindow>(kAllBoards);
    QCOMPARE(main->HostedForm()->Id(), kTamsel);
    QCOMPARE(main->windowTitle(), QString("Tamsel V") + kVersion);
    QVERIFY(In<QCheckBox>(*main, "CheckBoxHPS").isChecked());
    QVERIFY(!In<QCheckBox>(*main, "CheckBoxUART").isChecked());
    QCOMPARE(In<QComboBox>(*main, "ComboBoxGpio1").currentText(), QString("Camera Card"));
    QCOMPARE(In<QLineEdit>(*main, "EditPrefixGpio1").text(), QString("CAM_"));
    QVERIFY(main->HostedForm()->Picture()->IsHighlightVisible("ShapeHPS"));
    QVERIFY(Host().messages.empty());
  }
};

QTEST_MAIN(BoardSelectorTest)
#include "BoardSelector_test.moc"

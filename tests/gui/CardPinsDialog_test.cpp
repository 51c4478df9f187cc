// A card's pins before it is generated: a click on a header's card picture opens a read-only
// dialog with the pins as the generation would give them on that header with the form's
// choices (the prefix as typed, the board's card rules), the unused pins greyed out and the
// line that names the groups the card shares no FPGA pin with. The form itself does not move.
#include "forms/CardPinsDialog.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "forms/BoardForm.h"
#include "tests/gui/FormTesting.h"

using namespace brenvale;
using namespace brenvale::test;

namespace {

// What the dialog showed, read while it was open.
struct Shown {
  QString title;
  QStringList captions;
  std::vector<QStringList> rows;
  std::vector<bool> enabled;  // per row: not greyed out
  QString summary;
  bool modal = false;
  bool editable = true;
};

// Clicks the picture and reads the dialog it opens, then closes it.
Shown ClickPicture(QLabel& picture) {
  Shown shown;
  OnNextModal<CardPinsDialog>([&shown](CardPinsDialog& dialog) {
    shown.title = dialog.windowTitle();
    shown.modal = dialog.isModal();
    const QTableWidget& table = *dialog.Pins();
    shown.editable = table.editTriggers() != QAbstractItemView::NoEditTriggers;
    for (int column = 0; column < table.columnCount(); ++column) {
      shown.captions << table.horizontalHeaderItem(column)->text();
    }
    for (int row = 0; row < table.rowCount(); ++row) {
      QStringList cells;
      bool enabled = true;
      for (int column = 0; column < table.columnCount(); ++column) {
        cells << table.item(row, column)->text();
        enabled = enabled && (table.item(row, column)->flags() & Qt::ItemIsEnabled);
      }
      shown.rows.push_back(cells);
      shown.enabled.push_back(enabled);
    }
    shown.summary = dialog.Summary()->text();
    dialog.reject();
  });
  QTest::mouseClick(&picture, Qt::LeftButton);
  return shown;
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The dialog shows the core's preview of the card on the header, row for row.
void ExpectPreview(const Shown& shown, const CardPreview& preview) {
  QCOMPARE(shown.rows.size(), preview.rows.size());
  for (std::size_t i = 0; i < preview.rows.size(); ++i) {
    const CardPinRow& pin = preview.rows[i];
    const QStringList cells{QString::number(pin.headerPin), Text(pin.port), Text(pin.direction),
                            Text(pin.standard), Text(pin.location)};
    QCOMPARE(shown.rows[i], cells);
    QCOMPARE(shown.enabled[i], pin.used);
  }
  QCOMPARE(shown.summary, Text(PreviewSummary(preview)));
}

}  // namespace

class CardPinsDialogTest : public QObject, public FormBench {
  Q_OBJECT

 private slots:
  void init() { StartFresh(); }
  void cleanup() { Finish(); }

  void aCardPictureShowsTheCardsPinsOnItsHeader_data() {
    QTest::addColumn<int>("board");
    QTest::addColumn<QString>("header");  // the header's object-name suffix
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("firstPort");
    QTest::newRow("Orvel, GPIO Default under P0_") << 44 << "Gpio0"
                                                   << "GPIO Default"
                                                   << "P0_"
                                                   << "GPIO Default on the GPIO header"
                                                   << "P0_GPIO_D[0]";
    QTest::newRow("Kestrin, the camera card") << 45 << "Gpio0"
                                              << "Camera Card"
                                              << ""
                                              << "Camera Card on the GPIO header"
                                              << "CAM_PIXCLK";
    QTest::newRow("Tamsel, GPIO-1 under G1_") << 43 << "Gpio1"
                                              << "GPIO Default"
                                              << "G1_"
                                              << "GPIO Default on the GPIO-1 header"
                                              << "G1_GPIO_D[0]";
    QTest::newRow("Vardon, the GPIO header") << 42 << "Gpio"
                                             << "Camera Card"
                                             << "V_"
                                             << "Camera Card on the GPIO header"
                                             << "V_CAM_PIXCLK";
  }

  void aCardPictureShowsTheCardsPinsOnItsHeader() {
    QFETCH(int, board);
    QFETCH(QString, header);
    QFETCH(QString, card);
    QFETCH(QString, prefix);
    QFETCH(QString, title);
    QFETCH(QString, firstPort);
    BoardForm& form = Open(static_cast<BoardId>(board));
    QVERIFY(Choose(Child<QComboBox>(form, "ComboBox" + header), card));
    // Typed, not yet stored in the form's block: the preview takes the prefix as it stands.
    Child<QLineEdit>(form, "EditPrefix" + header).setText(prefix);
    auto& picture = Child<QLabel>(form, "Image" + header);
    QVERIFY(!picture.isHidden());
    QCOMPARE(picture.cursor().shape(), Qt::PointingHandCursor);
    const QRect pictureRect = picture.geometry();
    const QSize formSize = form.size();

    const Shown shown = ClickPicture(picture);
    QCOMPARE(shown.title, title);
    QVERIFY(shown.modal);
    QVERIFY(!shown.editable);
    QCOMPARE(shown.captions, CardPinsDialog::ColumnCaptions());
    QVERIFY(!shown.rows.empty());
    QCOMPARE(shown.rows[0].at(1), firstPort);
    const std::unique_ptr<Board> collected = form.CollectedBoard();
    const auto headers = collected->Headers();
    const auto choice = std::find_if(headers.begin(), headers.end(), [&](const HeaderChoice& h) {
      return h.cardField == (header + "Card").toStdString();
    });
    QVERIFY(choice != headers.end());
    ExpectPreview(shown,
                  PreviewCard(*collected, choice->number, choice->card, prefix.toStdString()));
    // Greyed rows are there: a card leaves power and ground pins unused.
    QVERIFY(std::count(shown.enabled.begin(), shown.enabled.end(), false) > 0);
    QCOMPARE(picture.geometry(), pictureRect);
    QCOMPARE(form.size(), formSize);
    QVERIFY(Host().messages.empty());
  }

  // A card that leaves most of its header unused opens on its own signals, the unused pins a
  // tick away; the title fits the dialog, and shows whole inside it too.
  void theDialogOpensOnTheCardsSignalsAndFitsItsTitle() {
    BoardForm& vardon = Open(kVardon);
    QVERIFY(Choose(Child<QComboBox>(vardon, "ComboBoxHsmcVol"), "3.3 V"));
    QVERIFY(
        Choose(Child<QComboBox>(vardon, "ComboBoxHsmc"), "HSMC Breakout Adaptor with Two Cameras"));
    int shownRows = 0, allRows = 0, firstShownUsed = -1;
    bool onlyUsed = true;
    QString heading, title;
    int width = 0, titleWidth = 0;
    OnNextModal<CardPinsDialog>([&](CardPinsDialog& dialog) {
      QTableWidget& table = *dialog.Pins();
      allRows = table.rowCount();
      for (int row = 0; row < table.rowCount(); ++row) {
        if (table.isRowHidden(row)) continue;
        const bool used = table.item(row, 1)->flags() & Qt::ItemIsEnabled;
        if (firstShownUsed < 0) firstShownUsed = used ? 1 : 0;
        onlyUsed = onlyUsed && used;
        ++shownRows;
      }
      dialog.ShowUnused()->setChecked(true);
      for (int row = 0; row < table.rowCount(); ++row) {
        if (table.isRowHidden(row)) shownRows = -1000;
      }
      title = dialog.windowTitle();
      heading = Child<QLabel>(dialog, "LabelHeading").text();
      width = dialog.width();
      // Nothing covers anything: the wrapped summary has its lines, the table its rows.
      const QList<QWidget*> parts =
          dialog.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
      for (int i = 0; i < parts.size(); ++i) {
        for (int j = i + 1; j < parts.size(); ++j) {
          if (parts[i]->isVisible() && parts[j]->isVisible()) {
            QVERIFY2(!parts[i]->geometry().intersects(parts[j]->geometry()),
                     qPrintable(parts[i]->objectName() + " covers " + parts[j]->objectName()));
          }
        }
      }
      QFont bold = dialog.font();
      bold.setBold(true);
      titleWidth = QFontMetrics(bold).horizontalAdvance(title);
      dialog.reject();
    });
    QTest::mouseClick(&Child<QLabel>(vardon, "ImageHSMC"), Qt::LeftButton);
    QCOMPARE(firstShownUsed, 1);
    QVERIFY(onlyUsed);
    QVERIFY2(shownRows > 0 && shownRows < allRows, qPrintable(QString::number(shownRows)));
    QCOMPARE(title, QString("HSMC Breakout Adaptor with Two Cameras on the HSMC header"));
    QCOMPARE(heading, title);
    QVERIFY2(width > titleWidth,
             qPrintable(QString::number(width) + " for " + QString::number(titleWidth)));
  }

  // The preview follows the board's card rules as the generation does: Tamsel's two GPIO
  // Default headers without prefixes are GPIO_0 and GPIO_1; Vardon's HSMC default card takes
  // the prefix HSMC_ when it has none.
  void thePreviewFollowsTheBoardsCardRules() {
    BoardForm& tamsel = Open(kTamsel);
    QVERIFY(Choose(Child<QComboBox>(tamsel, "ComboBoxGpio0"), "GPIO Default"));
    QVERIFY(Choose(Child<QComboBox>(tamsel, "ComboBoxGpio1"), "GPIO Default"));
    QCOMPARE(ClickPicture(Child<QLabel>(tamsel, "ImageGpio1")).rows.at(0).at(1),
             QString("GPIO_1[0]"));

    BoardForm& vardon = Open(kVardon);
    QVERIFY(Choose(Child<QComboBox>(vardon, "ComboBoxHsmc"), "HSMC Default"));
    const Shown hsmc = ClickPicture(Child<QLabel>(vardon, "ImageHSMC"));
    QCOMPARE(hsmc.title, QString("HSMC Default on the HSMC header"));
    int named = 0;
    for (const QStringList& row : hsmc.rows) {
      if (row.at(1).isEmpty()) continue;
      QVERIFY2(row.at(1).startsWith("HSMC_"), qPrintable(row.at(1)));
      ++named;
    }
    QVERIFY(named > 0);
    // A preview decides nothing: the form's block keeps its empty prefix.
    QVERIFY(vardon.CurrentBoard().Settings().Text("PrefixHsmc").empty());
    QVERIFY(Host().messages.empty());
  }
};

QTEST_MAIN(CardPinsDialogTest)
#include "CardPinsDialog_test.moc"

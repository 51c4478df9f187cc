// The desktop program's host: a message box shows the detail below the main text, and the
// file dialogs' filters list their patterns in both cases.
#include "app/QtHost.h"

#include <QLabel>
#include <QMessageBox>

#include "tests/gui/FormTesting.h"

using namespace brenvale;
using namespace brenvale::test;

class QtHostTest : public QObject {
  Q_OBJECT

 private slots:
  void theQtHostShowsTheDetailBelowTheMessage() {
    QtHost qtHost;
    QString text;
    QString detail;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    OnNextModal<QMessageBox>([&](QMessageBox& box) {
      text = box.text();
      detail = box.informativeText();
      icon = box.icon();
      box.accept();
    });
    qtHost.Show({MessageIcon::Error, "Failed to open file.\r\nfor sure", "/tmp/x.cfg: <denied>"});
    QCOMPARE(text, QString("Failed to open file.\nfor sure"));
    QCOMPARE(detail, QString("/tmp/x.cfg: <denied>"));
    QCOMPARE(icon, QMessageBox::Critical);
  }

  // A message box is as wide as its longest line (up to most of the screen): a path stays on
  // one line instead of a narrow column.
  void aMessageBoxIsSizedForItsText() {
    QtHost qtHost;
    const QString folder = "/home/somebody/Documents/CodeGenerated/Vardon/blink/";
    int textWidth = 0, labelWidth = 0, boxWidth = 0;
    OnNextModal<QMessageBox>([&](QMessageBox& box) {
      const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
      textWidth = label->fontMetrics().horizontalAdvance(folder);
      labelWidth = label->width();
      boxWidth = box.width();
      box.accept();
    });
    qtHost.Show({MessageIcon::Information,
                 "Generate Quartus Project successfully.\r\nThe project is located in the "
                 "folder:\r\n" +
                     folder.toStdString(),
                 {}});
    QVERIFY2(labelWidth >= textWidth,
             qPrintable(QString("%1 < %2").arg(labelWidth).arg(textWidth)));
    QVERIFY(boxWidth > labelWidth);
  }

  void theQtHostFiltersListBothCases_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("shown");
    QTest::newRow("settings") << "Board Configuration Files (*.cfg)|*.CFG"
                              << "Board Configuration Files (*.cfg *.CFG)";
    QTest::newRow("project") << "Quartus Project File (*.qpf)|*.QPF"
                             << "Quartus Project File (*.qpf *.QPF)";
    QTest::newRow("two patterns") << "Texts|*.txt;*.LOG"
                                  << "Texts (*.txt *.TXT *.log *.LOG)";
    QTest::newRow("no patterns") << "All"
                                 << "All";
  }

  void theQtHostFiltersListBothCases() {
    QFETCH(QString, filter);
    QFETCH(QString, shown);
    QCOMPARE(QtNameFilter(filter.toStdString()), shown);
  }
};

QTEST_MAIN(QtHostTest)
#include "QtHost_test.moc"

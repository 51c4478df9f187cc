// The desktop program's host: a message box shows the detail below the main text, and the
// file dialogs' filters list their patterns in both cases.
#include "app/QtHost.h"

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

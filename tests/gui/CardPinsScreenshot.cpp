// Takes the README's picture of the card-pins dialog: the Orvel form with the GPIO Default card
// under the prefix P0_, its card picture clicked, and the dialog that opens saved to the file
// given as the argument. The program runs in an empty folder of its own, so no default.cfg or
// INI file is read or written.
// Used by scripts/screenshot.sh under a virtual X display; not a test.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "app/MainWindow.h"
#include "forms/BoardForm.h"
#include "support/RecordingHost.h"
#include "support/TestBoards.h"

using namespace brenvale;

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("Brenvale");
  if (argc != 2) {
    qCritical("usage: %s FILE.png", argv[0]);
    return 2;
  }
  const QString file = QString::fromLocal8Bit(argv[1]);
  QTemporaryDir folder;
  test::RecordingHost host;
  host.executableDir = (folder.path() + "/").toStdString();
  ScopedHost scoped(host);

  MainWindow window(BoardOffer({test::kOrvel}));
  window.show();
  BoardForm& form = *window.HostedForm();
  auto* combo = form.findChild<QComboBox*>("ComboBoxGpio0");
  combo->setCurrentIndex(combo->findText("GPIO Default"));
  emit combo->activated(combo->currentIndex());
  form.findChild<QLineEdit*>("EditPrefixGpio0")->setText("P0_");

  int status = 1;
  QTimer::singleShot(1500, [&] {
    QTimer::singleShot(1000, [&] {
      if (QWidget* dialog = QApplication::activeModalWidget()) {
        status = dialog->grab().save(file) ? 0 : 1;
        dialog->close();
      }
      application.exit(status);
    });
    QTest::mouseClick(form.findChild<QLabel*>("ImageGpio0"), Qt::LeftButton);
  });
  application.exec();
  return status;
}

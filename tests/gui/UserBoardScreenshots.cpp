// Takes pictures of a user's board in the desktop program: the selector with the board's row
// chosen, and the board's laid-out form with a card on each header. The boards are read from
// the user's folders as the program reads them at start (XDG_DATA_HOME decides where); the
// pictures are saved in the folder given as the argument. The program runs in an empty folder
// of its own, so no default.cfg or INI file is read or written. Not a test.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include "app/BoardSelector.h"
#include "app/MainWindow.h"
#include "app/UserBoardOffer.h"
#include "boards/BoardRegistry.h"
#include "forms/BoardForm.h"
#include "support/RecordingHost.h"
#include "support/TestBoards.h"

using namespace brenvale;

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("Brenvale");
  if (argc != 2) {
    qCritical("usage: %s FOLDER", argv[0]);
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  QTemporaryDir folder;
  test::RecordingHost host;
  host.executableDir = (folder.path() + "/").toStdString();
  ScopedHost scoped(host);

  const BoardOffer offer = OfferWithUserFolders(BoardOffer({test::kOrvel}));
  BoardId user = BoardId::None;
  for (BoardId id : offer.Boards()) {
    if (UserBoardData(id)) user = id;
  }
  if (user == BoardId::None) {
    qCritical("no board of the user's is offered");
    return 1;
  }
  BoardSelector selector(offer, nullptr);
  selector.SelectBoard(user);
  selector.show();
  MainWindow window(offer);
  window.HostBoardForm(user);
  window.show();
  BoardForm& form = *window.HostedForm();
  for (QComboBox* combo : form.findChildren<QComboBox*>()) {
    if (!combo->objectName().startsWith("ComboBoxGpio")) continue;
    combo->setCurrentIndex(1);
    emit combo->activated(1);
  }
  int status = 1;
  QTimer::singleShot(800, [&] {
    status = selector.grab().save(out.filePath("selector.png")) &&
                     window.grab().save(out.filePath("form.png"))
                 ? 0
                 : 1;
    application.exit(status);
  });
  application.exec();
  return status;
}

// brenvale: the desktop program. Without a display it says so and points at brenvale-cli.
#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

#include "app/MainWindow.h"
#include "app/QtHost.h"
#include "app/UserBoardOffer.h"
#include "config/BuildOffer.h"
#include "config/Version.h"

namespace {

// Whether the arguments ask only for text (help or version): then no display is needed.
bool AsksForTextOnly(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const QString argument = QString::fromLocal8Bit(argv[i]);
    if (argument == "-h" || argument == "--help" || argument == "--help-all" || argument == "-v" ||
        argument == "--version") {
      return true;
    }
  }
  return false;
}

// Saves a picture of the main window to the file once it is shown, then quits: for the
// README's pictures and the package test, so it stays out of the help.
QCommandLineOption ScreenshotOption() {
  QCommandLineOption option("screenshot", "Save a picture of the main window, then quit.", "file");
  option.setFlags(QCommandLineOption::HiddenFromHelp);
  return option;
}
const QCommandLineOption kScreenshot = ScreenshotOption();

// What the toolkit reports while it opens the display; kept until it is known whether the
// display can be used.
QStringList& StartMessages() {
  static QStringList messages;
  return messages;
}
QtMessageHandler& ToolkitHandler() {
  static QtMessageHandler handler = nullptr;
  return handler;
}

// Without a display the toolkit cannot start and would abort the program: it says why and what
// to do instead, and ends with the usage status.
void OnStartMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type != QtFatalMsg) {
    if (type != QtDebugMsg) StartMessages() << text;
    return;
  }
  const QByteArray display = qgetenv("DISPLAY") + qgetenv("WAYLAND_DISPLAY");
  const QString reason =
      display.isEmpty()
          ? QString("there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)")
      : StartMessages().isEmpty() ? text.section('\n', 0, 0)
                                  : StartMessages().front().trimmed();
  const QByteArray message =
      ("brenvale: cannot open its window: " + reason +
       ".\nStart it in a desktop session, or use the command line, which needs no display: "
       "brenvale-cli --help\n")
          .toLocal8Bit();
  std::fputs(message.constData(), stderr);
  std::fflush(stderr);
  std::_Exit(2);
}

// Hands what the toolkit reported while it started to the usual handler.
void EndStart() {
  qInstallMessageHandler(ToolkitHandler());
  for (const QString& text : StartMessages()) qWarning("%s", qPrintable(text));
  StartMessages().clear();
}

// The program's names and its options, for the application object that reads them.
void Describe(QCommandLineParser& options) {
  QCoreApplication::setApplicationName("Brenvale");
  QCoreApplication::setOrganizationName("Corvanta");
  QCoreApplication::setApplicationVersion(brenvale::kVersion);
  options.setApplicationDescription("Brenvale: start a Quartus project for an FPGA board.");
  options.addHelpOption();
  options.addVersionOption();
  options.addOption(kScreenshot);
}

}  // namespace

int main(int argc, char** argv) {
  if (AsksForTextOnly(argc, argv)) {
    QCoreApplication text(argc, argv);
    QCommandLineParser options;
    Describe(options);
    options.process(text);  // prints the help or the version and ends the program
    return 0;
  }
  ToolkitHandler() = qInstallMessageHandler(OnStartMessage);
  QApplication application(argc, argv);
  EndStart();
  QCommandLineParser options;
  Describe(options);
  options.process(application);

  brenvale::QtHost host;
  brenvale::ScopedHost scoped(host);
  try {
    // The user's own boards join the build's; a file that is refused is listed in the selector.
    auto window = std::make_unique<brenvale::MainWindow>(
        brenvale::OfferWithUserFolders(brenvale::BuildOffer()));
    window->show();
    if (options.isSet(kScreenshot)) {
      QTimer::singleShot(800, window.get(), [&] {
        const bool saved = window->grab().save(options.value(kScreenshot));
        application.exit(saved ? 0 : 1);
      });
      return application.exec();
    }
    application.exec();
  } catch (const std::exception& e) {
    QMessageBox::critical(nullptr, "Brenvale", QString::fromLocal8Bit(e.what()));
  } catch (...) {
    QMessageBox::critical(nullptr, "Brenvale", QString());
  }
  return 0;
}

// brenvale: the desktop program. Without a display, or with arguments, use brenvale-cli.
#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QTimer>
#include <exception>
#include <memory>

#include "app/MainWindow.h"
#include "app/QtHost.h"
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

const QCommandLineOption kScreenshot(
    "screenshot", "Save a picture of the main window to <file> once it is shown, then quit.",
    "file");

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
  QApplication application(argc, argv);
  QCommandLineParser options;
  Describe(options);
  options.process(application);

  brenvale::QtHost host;
  brenvale::ScopedHost scoped(host);
  try {
    auto window = std::make_unique<brenvale::MainWindow>(brenvale::BuildOffer());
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

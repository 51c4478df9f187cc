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

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("Brenvale");
  QApplication::setOrganizationName("Corvanta");

  QCommandLineParser options;
  options.setApplicationDescription("Brenvale: start a Quartus project for an FPGA board.");
  options.addHelpOption();
  const QCommandLineOption screenshot(
      "screenshot", "Save a picture of the main window to <file> once it is shown, then quit.",
      "file");
  options.addOption(screenshot);
  options.process(application);

  brenvale::QtHost host;
  brenvale::ScopedHost scoped(host);
  try {
    auto window = std::make_unique<brenvale::MainWindow>(brenvale::BuildOffer());
    window->show();
    if (options.isSet(screenshot)) {
      QTimer::singleShot(800, window.get(), [&] {
        const bool saved = window->grab().save(options.value(screenshot));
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

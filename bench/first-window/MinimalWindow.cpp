// The floor of a desktop program's first window: a Qt Widgets window of a given size, empty.
//   minimal-window WIDTH HEIGHT
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  const bool sized = argc > 2;
  window.resize(sized ? QString(argv[1]).toInt() : 640, sized ? QString(argv[2]).toInt() : 480);
  window.show();
  return application.exec();
}

// The floor of a desktop program's first window: a Qt Widgets window of a given size, empty,
// or with one line of text (which makes Qt set up its fonts, as any window with text must).
//   minimal-window WIDTH HEIGHT [--text]
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  const bool sized = argc > 2;
  window.resize(sized ? QString(argv[1]).toInt() : 640, sized ? QString(argv[2]).toInt() : 480);
  if (argc > 3 && QString(argv[3]) == "--text") {
    auto* label = new QLabel("Project Name:", &window);
    label->move(8, 8);
  }
  window.show();
  return application.exec();
}

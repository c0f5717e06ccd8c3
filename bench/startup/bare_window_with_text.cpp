// A second baseline: the empty window with one line of Chinese text, so that
// the one-time cost of the font database shows apart from the program's own.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(487, 317);
  QLabel text(QStringLiteral("RT电阻: 参数"), &window);
  text.move(16, 16);
  window.show();
  return app.exec();
}

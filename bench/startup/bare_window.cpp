// The baseline for start-up: an empty Qt window of the main window's size.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(487, 317);
    window.show();
    return app.exec();
}

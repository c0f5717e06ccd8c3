// A window that maps before it needs a font: one Chinese label in the default
// font, the window sized before it is shown. Qt loads its font database only
// in the first paint, so the X server holds the window viewable well before
// its pixels are there, the more so the more fonts are installed. A measure of
// the map alone (xdotool --onlyvisible) takes it as shown at the map.

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel label(QString::fromUtf8("电阻"));
    label.resize(487, 317);
    label.show();
    return app.exec();
}

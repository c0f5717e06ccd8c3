// Draws every built-in picture into the resource folder named on the command line.

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "pictures.h"

namespace {

struct Picture {
    const char* name;
    bool (*draw)(const QString& folder);
    const char* folder = "pictures";  // inside the resource folder
};

// New pictures go here, one line each.
constexpr Picture kPictures[] = {
    {"quenlor.ico", drawProgramIcon},
    {"sg3525_formula.bmp", drawSg3525Formula},
    {"tl494_formula.bmp", drawTl494Formula},
    {"wire_formula.bmp", drawWireFormula},
    {"power_table.bmp", drawPowerTable},
    {"capacitor_example.bmp", drawCapacitorExample},
    {"resistor_four_band.bmp", drawFourBandResistor},
    {"resistor_five_band.bmp", drawFiveBandResistor},
    {"hicolor/*/apps/quenlor.png", drawHicolorIcons, "icons"},
    {"capacitor_basics.jpg", drawCapacitorBasics},
    {"colour_bands.jpg", drawColourBands},
};

}  // namespace

int main(int argc, char* argv[]) {
    // Fonts need a GUI application, but no display is needed to draw.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resource folder>\n", argv[0]);
        return 2;
    }
    const QDir resources(QString::fromLocal8Bit(argv[1]));
    int failures = 0;
    for (const Picture& picture : kPictures) {
        const bool ok = picture.draw(resources.filePath(QString::fromLatin1(picture.folder)));
        std::printf("%s %s\n", ok ? "wrote " : "FAILED", picture.name);
        if (!ok) ++failures;
    }
    return failures == 0 ? 0 : 1;
}

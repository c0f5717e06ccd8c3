// Draws every built-in picture into the folder named on the command line.

#include <QGuiApplication>
#include <cstdio>

#include "pictures.h"

namespace {

struct Picture {
  const char* name;
  bool (*draw)(const QString& folder);
};

// New pictures go here, one line each.
constexpr Picture kPictures[] = {
    {"quenlor.ico", drawProgramIcon},
    {"sg3525_formula.bmp", drawSg3525Formula},
    {"capacitor_basics.jpg", drawCapacitorBasics},
    {"colour_bands.jpg", drawColourBands},
};

}  // namespace

int main(int argc, char* argv[]) {
  // Fonts need a GUI application, but no display is needed to draw.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  int failures = 0;
  for (const Picture& picture : kPictures) {
    const bool ok = picture.draw(folder);
    std::printf("%s %s\n", ok ? "wrote " : "FAILED", picture.name);
    if (!ok) ++failures;
  }
  return failures == 0 ? 0 : 1;
}

// The program icon at the sizes of the freedesktop hicolor theme, for menus and
// launchers: <folder>/hicolor/<N>x<N>/apps/quenlor.png.

#include <QDir>

#include "icon_glyph.h"
#include "pictures.h"

namespace {

constexpr int kHicolorSizes[] = {16, 32, 48, 64, 128, 256};

}  // namespace

bool drawHicolorIcons(const QString& folder) {
    for (const int side : kHicolorSizes) {
        const QString apps = QStringLiteral("hicolor/%1x%1/apps").arg(side);
        if (!QDir(folder).mkpath(apps)) return false;
        if (!drawProgramIconAt(side).save(QDir(folder).filePath(apps + QStringLiteral("/quenlor.png")), "PNG"))
            return false;
    }
    return true;
}

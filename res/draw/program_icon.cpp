// The program icon as the 32 x 32, 16-colour icon file of the window.

#include <QDir>

#include "icon_file.h"
#include "icon_glyph.h"
#include "pictures.h"

bool drawProgramIcon(const QString& folder) {
    return writeIcon16(drawProgramIconAt(32), QDir(folder).filePath(QStringLiteral("quenlor.ico")));
}

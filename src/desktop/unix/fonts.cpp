#include "desktop/fonts.h"

#include <fontconfig/fontconfig.h>
#include <qpa/qplatformfontdatabase.h>
#include <QFont>
#include <QFontDatabase>
#include <QString>

namespace {

const QString kFormTextFace = QStringLiteral("WenQuanYi Zen Hei");

bool hasCacheFolder(FcConfig* config) {
    FcStrList* folders = FcConfigGetCacheDirs(config);
    if (folders == nullptr) return false;
    const bool any = FcStrListNext(folders) != nullptr;
    FcStrListDone(folders);
    return any;
}

}  // namespace

void LoadFontConfiguration() {
    FcConfig* config = FcConfigCreate();
    if (config == nullptr) return;
    // A null name is the default file, or the one FONTCONFIG_FILE names.
    if (FcConfigParseAndLoad(config, nullptr, FcFalse) && hasCacheFolder(config) && FcConfigBuildFonts(config))
        FcConfigSetCurrent(config);
    FcConfigDestroy(config);
}

// The pages' family becomes a second name of the face that draws it: asked
// for by a name the database does not know, Qt would first search
// fontconfig's whole fallback list for it, and again for the substitute, for
// each script, before drawing a text.
void SubstituteFonts(const QString& formTextFamily) {
    if (QFontDatabase::families().contains(kFormTextFace))
        QPlatformFontDatabase::registerAliasToFontFamily(kFormTextFace, formTextFamily);
    else QFont::insertSubstitutions(formTextFamily, {kFormTextFace});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("DejaVu Sans"), kFormTextFace});
}

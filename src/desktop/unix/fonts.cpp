#include "desktop/fonts.h"

#include <fontconfig/fontconfig.h>

namespace {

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

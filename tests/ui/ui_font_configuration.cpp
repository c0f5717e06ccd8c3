// The font configuration that start-up loads ahead of Qt is the one
// fontconfig would load by itself, and it follows FONTCONFIG_FILE.

#include <fontconfig/fontconfig.h>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "desktop/fonts.h"
#include "harness.h"

namespace {

// Compares the fontconfig configuration that is current in the process with a second one each
// comparing test builds for itself, so the expected values come from the machine and not from a
// fixed list. Helpers reduce a configuration to something comparable: a sorted list of font files,
// a line describing one match, or a count of configuration files. The last two tests change the
// current configuration through FontconfigFile, which loads it again when the test ends so that
// the change does not reach other tests.
struct ConfigRelease {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
using Config = std::unique_ptr<FcConfig, ConfigRelease>;

// The string fontconfig hands back belongs to the pattern, so it is copied here and outlives it. A
// font without a file gives an empty string.
std::string fileOf(FcPattern* font) {
    FcChar8* file = nullptr;
    return FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch ? reinterpret_cast<char*>(file) : "";
}

// An empty pattern matches every font, and the object set limits each result to its file name.
// Fontconfig promises no order, so the names are sorted before two lists can be compared.
std::vector<std::string> fontFiles(FcConfig* config) {
    FcPattern* any = FcPatternCreate();
    FcObjectSet* fields = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* fonts = FcFontList(config, any, fields);
    std::vector<std::string> files;
    for (int at = 0; fonts != nullptr && at < fonts->nfont; ++at) files.push_back(fileOf(fonts->fonts[at]));
    if (fonts != nullptr) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(fields);
    FcPatternDestroy(any);
    std::sort(files.begin(), files.end());
    return files;
}

// The chosen file with the rendering settings the configuration gives it.
QString match(FcConfig* config, const char* request) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(request));
    // Both substitutions have to come before FcFontMatch: the first applies the configuration's
    // rules to the request, the second fills in what is still unset.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* font = FcFontMatch(config, pattern, &result);
    QString seen = QStringLiteral("none");
    if (font != nullptr) {
        // A hint style of 0 is a real value, so -1 marks a font that carries none. A missing
        // boolean reads the same as false.
        int hintStyle = -1;
        FcBool antialias = FcFalse, embeddedBitmap = FcFalse;
        FcPatternGetInteger(font, FC_HINT_STYLE, 0, &hintStyle);
        FcPatternGetBool(font, FC_ANTIALIAS, 0, &antialias);
        FcPatternGetBool(font, FC_EMBEDDED_BITMAP, 0, &embeddedBitmap);
        seen = QStringLiteral("%1 hintstyle=%2 antialias=%3 embeddedbitmap=%4")
                   .arg(QString::fromStdString(fileOf(font)))
                   .arg(hintStyle)
                   .arg(antialias)
                   .arg(embeddedBitmap);
        FcPatternDestroy(font);
    }
    FcPatternDestroy(pattern);
    return seen;
}

// Counts each file the configuration lists, whether enabled or not; the flag is fetched but not
// looked at. The iterator starts on the first entry, so reading comes before advancing, and an
// empty list ends at the first read with 0.
int configurationFilesRead(FcConfig* config) {
    FcConfigFileInfoIter at;
    FcConfigFileInfoIterInit(config, &at);
    int count = 0;
    do {
        FcChar8 *name = nullptr, *description = nullptr;
        FcBool enabled = FcFalse;
        if (!FcConfigFileInfoIterGet(config, &at, &name, &description, &enabled)) break;
        ++count;
        FcStrFree(name);
        FcStrFree(description);
    } while (FcConfigFileInfoIterNext(config, &at));
    return count;
}

// Sets or clears FONTCONFIG_FILE for one test and loads the configuration.
class FontconfigFile {
public:
    // The variable is set first because fontconfig looks at it while loading.
    explicit FontconfigFile(const QString& path) {
        qputenv("FONTCONFIG_FILE", path.toLocal8Bit());
        LoadFontConfiguration();
    }
    // Removing the variable before loading makes the tests that follow see the configuration found
    // without it.
    ~FontconfigFile() {
        qunsetenv("FONTCONFIG_FILE");
        LoadFontConfiguration();
    }
};

}  // namespace

class FontConfiguration : public QObject {
    Q_OBJECT

private slots:
    void startUpLoadsTheSameFontsAsFontconfigItself() {
        const Config own(FcInitLoadConfigAndFonts());
        QVERIFY(own);
        // FcInitLoadConfigAndFonts does not make its result current. If both were the same object,
        // the comparison below would hold whatever start-up had loaded.
        QVERIFY(FcConfigGetCurrent() != own.get());
        QCOMPARE(fontFiles(FcConfigGetCurrent()), fontFiles(own.get()));
    }

    // Fontconfig's own start-up also reads every available snippet, enabled or not.
    void startUpReadsOnlyTheConfiguredFiles() {
        const Config own(FcInitLoadConfigAndFonts());
        QVERIFY2(configurationFilesRead(FcConfigGetCurrent()) < configurationFilesRead(own.get()),
                 "the configuration was not loaded ahead of Qt");
    }

    void startUpMatchesAndRendersAsFontconfigItself_data() {
        QTest::addColumn<QString>("request");
        for (const char* request : {"宋体:pixelsize=12", "WenQuanYi Zen Hei:pixelsize=12", "MS Sans Serif:pixelsize=11",
                                    "DejaVu Sans:pixelsize=7", "sans-serif", "serif", "monospace"})
            QTest::newRow(request) << QString::fromUtf8(request);
    }
    void startUpMatchesAndRendersAsFontconfigItself() {
        QFETCH(QString, request);
        const Config own(FcInitLoadConfigAndFonts());
        const QByteArray text = request.toUtf8();
        QCOMPARE(match(FcConfigGetCurrent(), text.constData()), match(own.get(), text.constData()));
    }

    void followsFontconfigFile() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("fonts.conf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "<?xml version=\"1.0\"?>\n<fontconfig>\n"
            "  <dir>/usr/share/fonts/truetype/wqy</dir>\n"
            "  <cachedir>" +
            folder.filePath(QStringLiteral("cache")).toUtf8() +
            "</cachedir>\n"
            "</fontconfig>\n");
        // Closing writes out what QFile still buffers, so the load on the next line finds the
        // whole file.
        file.close();
        // Declared after the folder and so destroyed before it: the configuration naming this
        // folder's cache is replaced while the folder still exists.
        const FontconfigFile only(path);
        const std::vector<std::string> files = fontFiles(FcConfigGetCurrent());
        // With no fonts at all the loop below would check nothing and pass.
        QVERIFY(!files.empty());
        for (const std::string& font : files)
            QVERIFY2(font.rfind("/usr/share/fonts/truetype/wqy/", 0) == 0, font.c_str());
    }

    void unreadableConfigurationChangesNothing() {
        // The address is taken before the failing load; finding it again afterwards shows that the
        // current configuration was kept, not replaced by an equal or empty one.
        FcConfig* before = FcConfigGetCurrent();
        const FontconfigFile missing(QStringLiteral("/nonexistent/fonts.conf"));
        QCOMPARE(FcConfigGetCurrent(), before);
    }
};

QUENLOR_UI_TEST_MAIN(FontConfiguration)
#include "ui_font_configuration.moc"

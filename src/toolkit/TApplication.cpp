#include "toolkit/TApplication.h"

#include <langinfo.h>
#include <qpa/qplatformfontdatabase.h>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QLibraryInfo>
#include <QPixmap>
#include <QStyleFactory>
#include <clocale>
#include <cstring>

#include "numtext/failures.h"
#include "numtext/numtext.h"
#include "toolkit/TForm.h"
#include "toolkit/display_check.h"
#include "toolkit/failure_report.h"
#include "toolkit/font_configuration.h"
#include "toolkit/light_palette.h"
#include "toolkit/picture_file.h"

TApplication* Application = nullptr;

namespace {

// The family and size the window descriptions give their pages' text.
const QString kFormTextFamily = QStringLiteral("宋体");
constexpr int kFormTextPixels = 12;
const QString kFormTextFace = QStringLiteral("WenQuanYi Zen Hei");

// The forms ask for fonts this system does not have; these installed fonts
// carry every character the interface shows. The pages' family becomes a
// second name of the face that draws it: asked for by a name the database
// does not know, Qt would first search fontconfig's whole fallback list for
// it, and again for the substitute, for each script, before drawing a text.
void substituteFonts() {
    if (QFontDatabase::families().contains(kFormTextFace))
        QPlatformFontDatabase::registerAliasToFontFamily(kFormTextFace, kFormTextFamily);
    else QFont::insertSubstitutions(kFormTextFamily, {kFormTextFace});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("DejaVu Sans"), kFormTextFace});
}

// Qt reads the font configuration as it starts; it must be in place before.
// Qt also connects to the display then, which is watched from before.
int& beforeQtStarts(int& argc) {
    LoadFontConfiguration();
    WatchDisplayConnection();
    return argc;
}

// The interface is Chinese whatever the user's locale, Qt's own texts too
// (the fields' context menus). Without the catalogue they stay English.
void loadQtTexts(QTranslator& translator) {
    if (translator.load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
}

// Qt keeps its texts in UTF-8 whatever the locale, but the title property
// that older window managers and tools read is made by Xlib in the character
// type of the C library's locale. With no locale set (POSIX) that is ASCII,
// and a Chinese title arrives there as garbage. Only the character type moves:
// numbers and Qt's own choice of locale stay as the environment says.
void takeUtf8CharacterType() {
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

// Qt lays out each field's first, empty text in the application's default
// font before the field takes its own, so with Qt's default making a field
// would load a font that nothing on screen shows. The default is the font the
// forms draw their text in, from before any window exists; Qt's own windows,
// the boxes and the fields' menus, keep Qt's.
void takeFormTextAsDefaultFont() {
    const QFont qtFont = QApplication::font();
    QFont formText(kFormTextFamily);
    formText.setPixelSize(kFormTextPixels);
    QApplication::setFont(formText);  // clears the fonts by class too, so they come after it
    for (const char* qtWindow : {"QDialog", "QMenu"}) QApplication::setFont(qtFont, qtWindow);
}

void takeDecimalSeparator() { numtext::setDecimalSeparator(numtext::separatorFromEnvironment()); }

}  // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(beforeQtStarts(argc), argv) {
    DisplayConnected();
    takeUtf8CharacterType();
    Application = this;
    setQuitOnLastWindowClosed(false);
    // The classic style draws group captions on the frame and sunken fields,
    // as the window descriptions were laid out for.
    setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    setPalette(LightPalette());
    substituteFonts();
    takeFormTextAsDefaultFont();
    loadQtTexts(qtTexts_);
    takeDecimalSeparator();
    // On a screen of twice the density the title bar takes the icon drawn at
    // twice the size; elsewhere it is not read, which saves loading its reader.
    QIcon icon(QPixmap::fromImage(ReadPicture(QStringLiteral(":/pictures/quenlor.ico"))));
    if (devicePixelRatio() > 1.0)
        icon.addPixmap(QPixmap::fromImage(ReadPicture(QStringLiteral(":/icons/hicolor/64x64/apps/quenlor.png"))));
    setWindowIcon(icon);
}

TApplication::~TApplication() {
    while (!forms_.empty()) forms_.pop_back();
    if (Application == this) Application = nullptr;
}

void TApplication::SetTitle(std::string title) { title_ = std::move(title); }

void TApplication::adopt(TForm* form) {
    forms_.emplace_back(form);
    if (!mainForm_) {
        mainForm_ = form;
        form->SetClosingEndsRun(true);
    } else {
        form->MakeSecondary();
    }
}

int TApplication::Run() {
    if (mainForm_) mainForm_->show();
    exec();
    return 0;
}

void TApplication::HandleEvent(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        reportCurrentException();
    }
}

void TApplication::reportCurrentException() {
    try {
        throw;
    } catch (const EAbort&) {
    } catch (const std::exception& failure) {
        ShowFailure(failure.what());
    } catch (...) {
        ShowFailure("Unknown failure");
    }
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    // Backstop for a failure that escapes outside HandleEvent: no failure ends the process.
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportCurrentException();
        return false;
    }
}

bool TApplication::event(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) takeDecimalSeparator();
    return QApplication::event(event);
}

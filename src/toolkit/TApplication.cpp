#include "toolkit/TApplication.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QPixmap>
#include <QStyleFactory>

#include "desktop/display.h"
#include "desktop/fonts.h"
#include "desktop/modal_keyboard.h"
#include "desktop/regional_settings.h"
#include "desktop/window_roles.h"
#include "numtext/numtext.h"
#include "pictures/picture_file.h"
#include "toolkit/TForm.h"
#include "toolkit/accessible_controls.h"
#include "toolkit/application_title.h"
#include "toolkit/failure_report.h"
#include "toolkit/form_text_font.h"
#include "toolkit/light_palette.h"

TApplication* Application = nullptr;

namespace {

// Qt reads the font configuration as it starts; it must be in place before.
// Qt also connects to the display then, which is watched from before.
int& beforeQtStarts(int& argc) {
    // A window that must be native (an X11 id asked for) leaves its siblings as they are: made
    // native with it, the main window's controls would be drawn apart from its buffer, and a
    // compositor that keeps the last buffer would show stale parts of them.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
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

void takeDecimalSeparator() { numtext::setDecimalSeparator(RegionalDecimalSeparator()); }

}  // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(beforeQtStarts(argc), argv) {
    DisplayConnected();
    TakeUtf8CharacterType();
    Application = this;
    setQuitOnLastWindowClosed(false);
    KeepKeyboardWithModalWindows();
    // The classic style draws group captions on the frame and sunken fields,
    // as the window descriptions were laid out for.
    setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    setPalette(LightPalette());
    InstallAccessibleControls();
    SubstituteFonts(FormTextFamily());
    TakeFormTextAsDefaultFont();
    loadQtTexts(qtTexts_);
    takeDecimalSeparator();
    WatchRegionalSettings(takeDecimalSeparator);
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

const std::string& TApplication::Title() const { return ApplicationTitle(); }

void TApplication::SetTitle(std::string title) { SetApplicationTitle(std::move(title)); }

void TApplication::adopt(TForm* form) {
    forms_.emplace_back(form);
    if (!mainForm_) {
        mainForm_ = form;
        form->SetClosingEndsRun(true);
        SetMainWindow(form);
    } else {
        form->MakeSecondary();
    }
}

int TApplication::Run() {
    if (mainForm_) mainForm_->show();
    exec();
    return 0;
}

void TApplication::HandleEvent(const std::function<void()>& handler) { ::HandleEvent(handler); }

bool TApplication::notify(QObject* receiver, QEvent* event) {
    // Backstop for a failure that escapes outside HandleEvent: no failure ends the process.
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportCurrentException();
        return false;
    }
}

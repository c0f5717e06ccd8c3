#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QObject>
#include <cwchar>
#include <utility>

#include "desktop/regional_settings.h"

namespace {

// Windows announces a change of the regional settings to every top-level
// window with WM_SETTINGCHANGE naming the area "intl". Each of the program's
// windows hears it; reading the settings again is the same each time.
class SettingsAnnouncement : public QObject, public QAbstractNativeEventFilter {
public:
    SettingsAnnouncement(QCoreApplication* application, std::function<void()> changed)
        : QObject(application), changed_(std::move(changed)) {
        application->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "windows_generic_MSG") return false;
        const auto* msg = static_cast<const MSG*>(message);
        const auto* area = reinterpret_cast<const wchar_t*>(msg->lParam);
        if (msg->message == WM_SETTINGCHANGE && area != nullptr && std::wcscmp(area, L"intl") == 0) changed_();
        return false;  // Qt takes its own note of the change too
    }

private:
    std::function<void()> changed_;
};

}  // namespace

void WatchRegionalSettings(std::function<void()> changed) {
    if (QCoreApplication* application = QCoreApplication::instance())
        new SettingsAnnouncement(application, std::move(changed));
}

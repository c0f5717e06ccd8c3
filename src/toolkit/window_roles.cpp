#include "toolkit/window_roles.h"

#include <qpa/qplatformnativeinterface.h>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "toolkit/TApplication.h"
#include "toolkit/TForm.h"
#include "toolkit/wayland_client.h"

namespace {

const QString kMaximiseRefusal = QStringLiteral("maximise refusal");

// xdg_toplevel.unset_maximized, by its number in the xdg-shell protocol.
constexpr uint32_t kXdgToplevelUnsetMaximized = 10;

// Qt has just put a maximise request on the wire and sends it with the next
// flush. Taking it back in the same batch leaves the compositor nothing to
// configure; answered later, Qt would accept a maximised size it cannot take.
void takeBackOnWayland(QWindow* window) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    auto* toplevel = native ? static_cast<wl_proxy*>(native->nativeResourceForWindow("xdg_toplevel", window)) : nullptr;
    const WaylandClient* wayland = toplevel ? OpenWaylandClient() : nullptr;
    if (wayland)
        wayland->marshalFlags(toplevel, kXdgToplevelUnsetMaximized, nullptr, wayland->proxyVersion(toplevel), 0);
}

// Whoever asks (the program, a title-bar button, the window system), the
// window goes back to its one size at once.
class MaximiseRefusal : public QObject {
public:
    explicit MaximiseRefusal(QWidget* window) : QObject(window), window_(window) {
        setObjectName(kMaximiseRefusal);
        window->installEventFilter(this);
    }

    void watch(QWindow* handle) {
        if (handle == watched_) return;
        if (watched_) disconnect(watched_, nullptr, this, nullptr);
        watched_ = handle;
        connect(handle, &QWindow::windowStateChanged, this, [this, handle](Qt::WindowState state) {
            if (state != Qt::WindowMaximized) return;
            takeBackOnWayland(handle);
            handle->setWindowStates(handle->windowStates() & ~Qt::WindowMaximized);
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // A widget's own state, asked through it, follows its window's.
        if (event->type() == QEvent::WindowStateChange && window_->windowState().testFlag(Qt::WindowMaximized))
            window_->setWindowState(window_->windowState() & ~Qt::WindowMaximized);
        return false;
    }

private:
    QWidget* window_;
    QPointer<QWindow> watched_;
};

}  // namespace

int CaptionWidth(const QString& caption) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return 0;
    // Qt's title bar: 14-pixel caption; frame 3 pixels a side; icon 22 pixels
    // after a 5-pixel gap; three 18-pixel buttons 5 apart and 8 from the edge.
    QFont font;
    font.setPixelSize(14);
    constexpr int kFrame = 3, kGap = 5, kIcon = 22, kButton = 18, kButtonsMargin = 8;
    constexpr int kLeft = kFrame + kGap + kIcon + kGap;
    constexpr int kRight = 3 * kButton + 2 * kGap + kButtonsMargin + kGap;
    // Centred, the caption needs the wider side on both.
    return QFontMetrics(font).horizontalAdvance(caption) + 2 * std::max(kLeft, kRight) - 2 * kFrame;
}

void TakeWindowRole(QWidget* window) {
    window->winId();  // its window exists from here on
    QWindow* handle = window->windowHandle();
    auto* refusal = window->findChild<MaximiseRefusal*>(kMaximiseRefusal, Qt::FindDirectChildrenOnly);
    if (!refusal) refusal = new MaximiseRefusal(window);
    refusal->watch(handle);

    TForm* mainForm = Application ? Application->MainForm() : nullptr;
    if (!mainForm || window == mainForm || !mainForm->isVisible()) return;
    handle->setTransientParent(mainForm->windowHandle());
}

#include "desktop/window_roles.h"

#include <qpa/qplatformnativeinterface.h>
#include <qpa/qplatformwindow.h>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "desktop/title_bar.h"
#include "desktop/wayland/wayland_client.h"
#include "desktop/window_frames.h"

namespace {

const QString kMaximiseRefusal = QStringLiteral("maximise refusal");

// xdg_toplevel.unset_maximized, by its number in the xdg-shell protocol.
constexpr uint32_t kXdgToplevelUnsetMaximized = 10;

// Qt has just put a maximise request on the wire and sends it with the next
// flush. Taking it back in the same batch leaves the compositor nothing to
// configure; answered later, Qt would accept a maximised size it cannot take.
void takeBackOnWayland(QWindow* window) {
    if (!OnWayland()) return;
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

void TakePlatformWindowRole(QWidget* window) {
    AddTitleBar(window);
    window->winId();  // its window exists from here on
    QWindow* handle = window->windowHandle();
    auto* refusal = window->findChild<MaximiseRefusal*>(kMaximiseRefusal, Qt::FindDirectChildrenOnly);
    if (!refusal) refusal = new MaximiseRefusal(window);
    refusal->watch(handle);
}

void BringToFront(QWindow* window) {
    window->raise();
    // A Wayland client cannot restack its windows, and a compositor that gives
    // a window the keyboard need not raise it (sway does not). Mapped anew, as
    // the window system sees it, the window stands on top of any compositor's
    // stack; the program's own record of it, shown and modal, stays as it is.
    if (OnWayland() && window->handle()) {
        window->handle()->setVisible(false);
        window->handle()->setVisible(true);
    }
    window->requestActivate();
}

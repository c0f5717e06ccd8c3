#include "desktop/window_roles.h"

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "desktop/title_bar.h"
#include "desktop/wayland/wayland_client.h"
#include "desktop/window_frames.h"
#include "desktop/x11/box_type.h"

namespace {

const QString kMaximiseRefusal = QStringLiteral("maximise refusal");

// Whoever maximises the window (a window manager, a compositor's key), it goes
// back to its one size. A Wayland compositor that maximises it anyway (weston's
// Super+Shift+M) has been told the maximised size is taken, and ends the
// connection at a frame of any other size: there the window fills the screen
// for one frame, then asks for its own size back.
class MaximiseRefusal : public QObject {
public:
    explicit MaximiseRefusal(QWidget* window) : QObject(window), window_(window) { setObjectName(kMaximiseRefusal); }

    void watch(QWindow* handle) {
        if (handle == watched_) return;
        if (watched_) disconnect(watched_, nullptr, this, nullptr);
        watched_ = handle;
        connect(handle, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
            if (state == Qt::WindowMaximized) refuse();
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && held_ == Held::Filling) {
            held_ = Held::Returning;
            // Sent after the frame being painted, which has the maximised size.
            QTimer::singleShot(0, this, [this] { unmaximise(); });
        } else if (event->type() == QEvent::Resize && held_ == Held::Returning && window_->size() == fixedSize_) {
            // The compositor's answer: its own size back, so the limits again.
            held_ = Held::No;
            window_->removeEventFilter(this);
            window_->setFixedSize(fixedSize_);
        }
        return false;
    }

private:
    void refuse() {
        if (held_ != Held::No) return;
        if (!OnWayland() || window_->minimumSize() != window_->maximumSize()) {
            unmaximise();
            return;
        }
        held_ = Held::Filling;
        fixedSize_ = window_->size();
        window_->setMinimumSize(0, 0);
        window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        window_->installEventFilter(this);
        window_->resize(watched_->screen()->availableSize());
    }
    void unmaximise() {
        if (watched_) watched_->setWindowStates(watched_->windowStates() & ~Qt::WindowMaximized);
    }

    enum class Held { No, Filling, Returning };
    QWidget* window_;
    QPointer<QWindow> watched_;
    Held held_ = Held::No;
    QSize fixedSize_;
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

void TakeBoxRole(QWidget* box) {
    TakeWindowRole(box);
    MarkBoxWindowType(box);
}

void BringToFront(QWindow* window) {
    // On Wayland the compositor decides, from the last input the program got:
    // xdg-activation may give the window the keyboard; a client cannot restack.
    // Where the compositor lists its windows to every program (sway), the list
    // also lets one be activated and raised, as a task bar does.
    window->raise();
    window->requestActivate();
    if (OnWayland() && window->transientParent())
        ActivateListedWindow(window->title().toStdString(), window->transientParent()->title().toStdString());
}

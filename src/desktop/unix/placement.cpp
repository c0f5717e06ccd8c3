#include "desktop/placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "desktop/x11/frame_extents.h"

namespace {

const QString kFrameWatch = QStringLiteral("frame watch");

// A window manager may still place the window its own way as it maps it, and
// no event tells when it is done; for a moment after it is shown the window
// is looked at this often and put back in the centre.
constexpr int kLookAgainMs = 10;
constexpr int kLooksAtMost = 30;

QRect placed(const QWidget* window, const QMargins& frame) {
    return PlacedInside(WorkArea(window), window->size(), frame);
}

// Watches a window as it is mapped until it stands centred with its frame.
// Only the window's own size counts: right after mapping Qt may report the
// size the window had before it was laid out.
class FrameWatch : public QObject {
public:
    explicit FrameWatch(QWidget* window) : QObject(window), window_(window), size_(window->size()) {
        setObjectName(kFrameWatch);
        window->installEventFilter(this);
        lookAgain_.setInterval(kLookAgainMs);
        connect(&lookAgain_, &QTimer::timeout, this, [this] {
            if (++looks_ >= kLooksAtMost) finish();
            else look();
        });
        lookAgain_.start();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide) finish();
        else if (event->type() == QEvent::Move || event->type() == QEvent::Resize) look();
        return false;
    }

private:
    void look() {
        if (!window_ || !window_->isVisible() || window_->size() != size_) return;
        const std::optional<QMargins> frame = FrameExtents(window_);
        if (!frame) return;
        const QRect wanted = placed(window_, *frame);
        if (window_->geometry() != wanted) window_->setGeometry(wanted);
    }

    void finish() {
        lookAgain_.stop();
        if (!window_) return;
        window_->removeEventFilter(this);
        window_ = nullptr;
        deleteLater();
    }

    QPointer<QWidget> window_;
    QSize size_;
    QTimer lookAgain_;
    int looks_ = 0;
};

}  // namespace

void CentreOnScreen(QWidget* window) {
    if (WorkArea(window).isEmpty()) return;
    window->winId();  // the window manager is asked about a window it can name
    const std::optional<QMargins> frame = AskFrameExtents(window);
    window->setGeometry(placed(window, frame.value_or(QMargins())));
    if (!window->findChild<QObject*>(kFrameWatch, Qt::FindDirectChildrenOnly)) new FrameWatch(window);
}

// Linked into a program's probe build only: when the environment names a pipe,
// reports the first paint of a top-level window through it and ends the
// process at once, so a timer outside sees how long start-up took. The bench
// asks this only on the offscreen platform: on an X server the paint event
// comes after the map and the expose, but a window may map long before it
// paints (one that first needs the fonts in its paint), so there the server
// itself is watched.

#include <unistd.h>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

namespace {

constexpr const char* kProbeFdVariable = "QUENLOR_STARTUP_PROBE_FD";
int probeFd = -1;

[[noreturn]] void reportAndEnd() {
    const char done = 'p';
    // Nothing else can be done about a failed write: the timer outside sees EOF.
    [[maybe_unused]] const ssize_t written = write(probeFd, &done, 1);
    _exit(0);
}

class FirstPaintProbe : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint) {
            const auto* widget = qobject_cast<QWidget*>(watched);
            if (widget != nullptr && widget->isWindow()) {
                seen_ = true;
                // The paint pass and its flush to the screen finish before the next turn.
                QTimer::singleShot(0, [] { reportAndEnd(); });
            }
        }
        return false;
    }

private:
    bool seen_ = false;
};

void installProbe() {
    const char* fd = std::getenv(kProbeFdVariable);
    if (fd == nullptr) return;
    probeFd = std::atoi(fd);
    QCoreApplication::instance()->installEventFilter(new FirstPaintProbe(QCoreApplication::instance()));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)

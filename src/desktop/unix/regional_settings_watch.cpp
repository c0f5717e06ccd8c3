#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <utility>

#include "desktop/regional_settings.h"

namespace {

// No system tells a running program that the environment's locale changed;
// Qt's locale-change event to the application stands for that announcement.
class LocaleChangeWatch : public QObject {
public:
    LocaleChangeWatch(QCoreApplication* application, std::function<void()> changed)
        : QObject(application), changed_(std::move(changed)) {
        application->installEventFilter(this);
    }

protected:
    // On the application object the filter sees every object's events; only
    // the application's own counts, not the copy Qt passes on to each widget.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LocaleChange && watched == parent()) changed_();
        return false;
    }

private:
    std::function<void()> changed_;
};

}  // namespace

void WatchRegionalSettings(std::function<void()> changed) {
    if (QCoreApplication* application = QCoreApplication::instance())
        new LocaleChangeWatch(application, std::move(changed));
}

#include <QMargins>
#include <QWidget>
#include <QWindow>

#include "desktop/placement.h"

// Windows tells the frame it will draw as soon as the window exists, and puts
// the window where it is asked to: one placement, before it is shown.
void CentreOnScreen(QWidget* window) {
    const QRect area = WorkArea(window);
    if (area.isEmpty()) return;
    window->winId();
    const QMargins frame = window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    window->setGeometry(PlacedInside(area, window->size(), frame));
}

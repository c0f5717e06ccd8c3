/*
 * Computes window positions within a screen's work area, placing the outer frame first and the
 * inside relative to it.
 */
#include <QGuiApplication>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QWidget>
#include <algorithm>

#include "desktop/placement.h"

QPoint FramePlacement(const QRect& area, const QSize& framed) {
    // Room 1000 and size 600 give an offset of 200; size 1200 gives -100, raised to 0.
    const auto place = [](int start, int room, int size) { return start + std::max(0, (room - size) / 2); };
    return {place(area.left(), area.width(), framed.width()), place(area.top(), area.height(), framed.height())};
}

QRect WorkArea(const QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    // With no screen at all the rectangle is empty.
    return screen ? screen->availableGeometry() : QRect();
}

QRect PlacedInside(const QRect& area, const QSize& inside, const QMargins& frame) {
    const QPoint frameCorner = FramePlacement(area, inside.grownBy(frame));
    return {frameCorner + QPoint(frame.left(), frame.top()), inside};
}

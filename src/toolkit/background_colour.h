#pragma once
// A control's own background colour, as a window description gives it.

#include <QColor>
#include <QPalette>
#include <QWidget>

inline void SetBackgroundColour(QWidget& control, const QColor& colour) {
    // Its own role: an inherited one would follow the window's colour.
    control.setBackgroundRole(QPalette::Window);
    QPalette colours = control.palette();
    colours.setColor(QPalette::Window, colour);
    control.setPalette(colours);
    control.setAutoFillBackground(true);
}

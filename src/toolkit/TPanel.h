#pragma once
// A panel with lowered outer and inner bevel (a 2-pixel sunken frame) on its
// own background colour, taken from a palette role or given as a colour.

#include <QColor>
#include <QFrame>

#include "toolkit/background_colour.h"

class TPanel : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QColor color READ Color WRITE setColor)
public:
    explicit TPanel(QWidget* parent = nullptr) : QFrame(parent) {
        setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        setLineWidth(2);
        setAutoFillBackground(true);
        setFocusPolicy(Qt::NoFocus);
    }

    QColor Color() const { return palette().color(backgroundRole()); }
    void setColor(const QColor& color) { SetBackgroundColour(*this, color); }
};

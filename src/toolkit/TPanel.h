#pragma once
// A panel with lowered outer and inner bevel (a 2-pixel sunken frame) on its
// own background colour, taken from a palette role.

#include <QFrame>

class TPanel : public QFrame {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent = nullptr) : QFrame(parent) {
        setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        setLineWidth(2);
        setAutoFillBackground(true);
        setFocusPolicy(Qt::NoFocus);
    }
};

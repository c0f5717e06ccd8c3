#pragma once
// A scrolling area with a sunken single border and scroll bars as needed;
// it is no tab stop.

#include <QScrollArea>

class TScrollBox : public QScrollArea {
    Q_OBJECT
public:
    explicit TScrollBox(QWidget* parent = nullptr) : QScrollArea(parent) {
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        setFocusPolicy(Qt::NoFocus);
        setWidgetResizable(false);
    }
};

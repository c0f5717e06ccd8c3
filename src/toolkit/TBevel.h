/*
 * Sets a QFrame's style in the constructor, so it needs no painting code.
 */
#pragma once
// A sunken horizontal line.

#include <QFrame>

class TBevel : public QFrame {
    Q_OBJECT
public:
    explicit TBevel(QWidget* parent = nullptr) : QFrame(parent) {
        setFrameStyle(QFrame::HLine | QFrame::Sunken);
        setLineWidth(1);
    }
};

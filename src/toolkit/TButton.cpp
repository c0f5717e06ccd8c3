#include "toolkit/TButton.h"

#include <QKeyEvent>

#include "toolkit/failure_report.h"

TButton::TButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    setDefault(false);
    // A button pressed in any way has the focus, as a clicked one does: also one
    // a screen reader presses, so that the focus comes back to it after the box it opens.
    connect(this, &QAbstractButton::pressed, this, [this] {
        if (!hasFocus() && (focusPolicy() & Qt::ClickFocus)) setFocus(Qt::OtherFocusReason);
    });
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (OnClick) HandleEvent(OnClick);
    });
}

void TButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        if (!event->isAutoRepeat()) click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

/*
 * Scrolls any number of freely placed controls by keeping them all in one inner widget, contents_.
 * Each control handed to setWidget becomes a child of contents_ and is watched through
 * eventFilter, so a later move or resize refits the scrolled extent. Once the box is shown, the
 * same filter also watches its window and turns the key presses that reach it into scroll bar
 * actions.
 */
#include "toolkit/TScrollBox.h"

#include <QKeyEvent>
#include <QScrollBar>

TScrollBox::TScrollBox(QWidget* parent) : QScrollArea(parent), contents_(new QWidget) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(false);
    // Qualified, because this class's own setWidget would try to make contents_ its own parent.
    QScrollArea::setWidget(contents_);
    // The area fills its contents' background; the window's button face shows there.
    contents_->setBackgroundRole(QPalette::Button);
}

void TScrollBox::setWidget(QWidget* control) {
    control->setParent(contents_);
    control->installEventFilter(this);
    fitContents();
}

// The scroll range reaches the right and bottom edges of the farthest control.
void TScrollBox::fitContents() {
    // Controls at (10, 10) sized 50 by 20 and at (0, 40) sized 30 by 30 give an extent of 60 by
    // 70; with no controls it stays zero.
    QSize extent(0, 0);
    for (const QWidget* control : contents_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        extent = extent.expandedTo(QSize(control->x() + control->width(), control->y() + control->height()));
    contents_->resize(extent);
}

void TScrollBox::showEvent(QShowEvent* event) {
    // With no focus of its own, the keys meant for it reach only its window.
    window()->installEventFilter(this);
    QScrollArea::showEvent(event);
}

bool TScrollBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched->parent() == contents_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        fitContents();
    // Returning true ends the key press here; a hidden box leaves it to the window.
    if (watched == window() && event->type() == QEvent::KeyPress && isVisible() &&
        scrollByKey(*static_cast<QKeyEvent*>(event)))
        return true;
    return QScrollArea::eventFilter(watched, event);
}

bool TScrollBox::scrollByKey(const QKeyEvent& key) {
    // Ctrl+Home is left alone, while Home on the number pad still scrolls.
    if (key.modifiers() & ~Qt::KeypadModifier) return false;
    QScrollBar* vertical = verticalScrollBar();
    QScrollBar* horizontal = horizontalScrollBar();
    switch (key.key()) {
        case Qt::Key_Up: vertical->triggerAction(QAbstractSlider::SliderSingleStepSub); return true;
        case Qt::Key_Down: vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd); return true;
        case Qt::Key_PageUp: vertical->triggerAction(QAbstractSlider::SliderPageStepSub); return true;
        case Qt::Key_PageDown: vertical->triggerAction(QAbstractSlider::SliderPageStepAdd); return true;
        case Qt::Key_Home: vertical->triggerAction(QAbstractSlider::SliderToMinimum); return true;
        case Qt::Key_End: vertical->triggerAction(QAbstractSlider::SliderToMaximum); return true;
        case Qt::Key_Left: horizontal->triggerAction(QAbstractSlider::SliderSingleStepSub); return true;
        case Qt::Key_Right: horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd); return true;
        default: return false;
    }
}

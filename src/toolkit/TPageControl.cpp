/*
 * Gives the tab row the focus when a tab is clicked, and tells accessibility clients which tab
 * left the front at each change of the current one.
 */
#include "toolkit/TPageControl.h"

#include <QAccessible>
#include <QMouseEvent>
#include <utility>

TTabRow::TTabRow(QWidget* parent) : QTabBar(parent) {
    connect(this, &QTabBar::currentChanged, this, &TTabRow::tellFrontChanged);
}

void TTabRow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && tabAt(event->position().toPoint()) >= 0) setFocus(Qt::MouseFocusReason);
    QTabBar::mousePressEvent(event);
}

// Qt itself tells only of the tab that comes to the front.
void TTabRow::tellFrontChanged(int index) {
    const int left = std::exchange(front_, index);
    if (!QAccessible::isActive()) return;
    // Removing tabs can leave the remembered index past the end of the row; such an index no
    // longer names a tab and is not reported.
    if (left >= 0 && left != index && left < count()) {
        QAccessibleEvent unselected(this, QAccessible::SelectionRemove);
        unselected.setChild(left);
        QAccessible::updateAccessibility(&unselected);
    }
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

#pragma once
// A page control with one row of tabs on top, and its pages.

#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>

#include "toolkit/design_density.h"

// A click on a tab gives the tab row the focus. Taken before the page changes,
// so that the focus does not first move on to the new page's first tab stop,
// as it still does when the pages are changed from the keyboard.
class TTabRow : public QTabBar {
    Q_OBJECT
public:
    explicit TTabRow(QWidget* parent = nullptr) : QTabBar(parent) {}

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && tabAt(event->position().toPoint()) >= 0)
            setFocus(Qt::MouseFocusReason);
        QTabBar::mousePressEvent(event);
    }
};

class TPageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TPageControl(QWidget* parent = nullptr) : QTabWidget(parent) {
        setTabBar(new TTabRow(this));
        setTabPosition(QTabWidget::North);
        setUsesScrollButtons(false);
        setDocumentMode(false);
    }
    QUENLOR_DESIGN_DENSITY_FONT(QTabWidget)

    // The tab row, the control's own tab stop.
    QTabBar* TabRow() const { return tabBar(); }
};

class TTabSheet : public QWidget {
    Q_OBJECT
public:
    explicit TTabSheet(QWidget* parent = nullptr) : QWidget(parent) {}
};

#pragma once
// A page control with one row of tabs on top, and its pages.

#include <QTabBar>
#include <QTabWidget>

#include "toolkit/design_density.h"

class TPageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TPageControl(QWidget* parent = nullptr) : QTabWidget(parent) {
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

#pragma once
// A page control with one row of tabs on top, and its pages.

#include <QTabBar>
#include <QTabWidget>

class TPageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TPageControl(QWidget* parent = nullptr) : QTabWidget(parent) {
        setTabPosition(QTabWidget::North);
        setUsesScrollButtons(false);
        setDocumentMode(false);
    }
    // The tab row, the control's own tab stop.
    QTabBar* TabRow() const { return tabBar(); }
};

class TTabSheet : public QWidget {
    Q_OBJECT
public:
    explicit TTabSheet(QWidget* parent = nullptr) : QWidget(parent) {}
};

#pragma once
// A page control with one row of tabs on top, and its pages.

#include <QTabBar>
#include <QTabWidget>
#include <functional>
#include <map>

#include "toolkit/design_density.h"
#include "toolkit/form_text_font.h"

// A click on a tab gives the tab row the focus. Taken before the page changes,
// so that the focus does not first move on to the new page's first tab stop,
// as it still does when the pages are changed from the keyboard.
// A screen reader is told of each change of the tab in front: the tab that
// leaves the front is no longer selected, and the row's name is the new page's.
class TTabRow : public QTabBar {
    Q_OBJECT
public:
    explicit TTabRow(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void tellFrontChanged(int index);

    int front_ = -1;
};

class TPageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TPageControl(QWidget* parent = nullptr) : QTabWidget(parent) {
        auto* row = new TTabRow(this);
        // Connected before the control's own, so a page is built before it shows.
        connect(row, &QTabBar::currentChanged, this, [this](int index) { build(widget(index)); });
        setTabBar(row);
        setTabPosition(QTabWidget::North);
        setUsesScrollButtons(false);
        setDocumentMode(false);
    }
    QUENLOR_DESIGN_DENSITY_FONT(QTabWidget)

    // The tab row, the control's own tab stop.
    QTabBar* TabRow() const { return tabBar(); }

    // Builds a page's controls when it first comes to the front, however it
    // is brought there: start-up makes only the controls of the page shown.
    void BuildWhenFirstShown(QWidget* page, std::function<void()> builder) { builders_[page] = std::move(builder); }
    // Builds every page not built yet, without bringing any to the front.
    void BuildAllPages() {
        for (int index = 0; index < count(); ++index) build(widget(index));
    }

private:
    void build(QWidget* page) {
        const auto pending = builders_.find(page);
        if (pending == builders_.end()) return;
        const std::function<void()> builder = std::move(pending->second);
        builders_.erase(pending);
        const FormTextFontAsDefault laidOutInFormFont;
        builder();
    }

    std::map<QWidget*, std::function<void()>> builders_;
};

class TTabSheet : public QWidget {
    Q_OBJECT
public:
    explicit TTabSheet(QWidget* parent = nullptr) : QWidget(parent) {}
};

/*
 * Supplies Qt's accessibility layer with interfaces for pictures and tab rows through a factory,
 * which returns null for other objects so that Qt looks elsewhere. A row's interface makes a tab's
 * interface when that index is first asked for, registers it and keeps its id in tabs_, so later
 * requests get the same object. Tab interfaces store just the row and an index, and read text,
 * state and place from the row at each call.
 */
#include "toolkit/accessible_controls.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

#include "toolkit/TImage.h"
#include "toolkit/TPageControl.h"

namespace {

// One tab of a row. Qt's own tabs take the row's state and call the tab in
// front focused, whether the row has the focus or not: none is ever selected.
class TabInterface : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // The index is a position, not a particular tab: if tabs are moved or removed, this interface
    // speaks for whichever tab stands there now.
    TabInterface(QTabBar* row, int index) : row_(row), index_(index) {}

    // Qt finds the press action through this cast; without it, actionNames and doAction would not
    // be reached.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    bool isValid() const override { return row_ && index_ < row_->count(); }
    QObject* object() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        state.selectable = true;
        state.selected = index_ == row_->currentIndex();
        // The focus belongs to the row as a whole, so the tab in front stands for it while the row
        // has it.
        state.focused = state.selected && row_->hasFocus();
        state.disabled = !row_->isTabEnabled(index_);
        state.invisible = !row_->isVisible() || !row_->isTabVisible(index_);
        return state;
    }
    QRect rect() const override {
        if (!isValid()) return {};
        // tabRect counts from the row's corner and screen readers want screen positions: a tab at
        // (80, 0) in a row at (100, 200) is reported at (180, 200).
        return row_->tabRect(index_).translated(row_->mapToGlobal(QPoint(0, 0)));
    }
    QString text(QAccessible::Text kind) const override {
        if (!isValid() || kind != QAccessible::Name) return {};
        const QString name = row_->accessibleTabName(index_);
        // The mnemonic mark is not meant to be read out: "&Result" becomes "Result".
        return name.isEmpty() ? QString(row_->tabText(index_)).remove(QLatin1Char('&')) : name;
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(row_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (isValid() && action == pressAction()) row_->setCurrentIndex(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    int index() const { return index_; }

private:
    // Becomes null when the row is destroyed, which isValid checks before the row is used.
    QPointer<QTabBar> row_;
    int index_;
};

// The row names the page in front, and has its tabs for children.
class TabRowInterface : public QAccessibleWidget {
public:
    explicit TabRowInterface(QTabBar* row) : QAccessibleWidget(row, QAccessible::PageTabList) {}
    ~TabRowInterface() override {
        // Tab interfaces have no QObject whose end would remove them from Qt's registry, so they
        // are deleted by id here.
        for (const QAccessible::Id id : std::as_const(tabs_)) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return row()->count(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= row()->count()) return nullptr;
        // Registered ids are not zero, so the zero that value() gives for a missing key means the
        // tab has no interface yet.
        if (const QAccessible::Id id = tabs_.value(index)) return QAccessible::accessibleInterface(id);
        auto* tab = new TabInterface(row(), index);
        tabs_.insert(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // The role and parent checks come before the cast below, which is valid just for a
        // TabInterface of this row.
        if (!child || child->role() != QAccessible::PageTab || child->parent() != this) return -1;
        return static_cast<const TabInterface*>(child)->index();
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // tabAt gives -1 where there is no tab, and child turns that into null.
        return child(row()->tabAt(row()->mapFromGlobal(QPoint(x, y))));
    }
    QAccessibleInterface* focusChild() const override {
        return row()->hasFocus() ? child(row()->currentIndex()) : nullptr;
    }
    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name) return QAccessibleWidget::text(kind);
        // A row without tabs has current index -1, so there is no front tab and the name is empty.
        QAccessibleInterface* front = child(row()->currentIndex());
        return front ? front->text(QAccessible::Name) : QString();
    }

private:
    QTabBar* row() const { return static_cast<QTabBar*>(widget()); }

    // Mutable because child() is const yet fills it on demand.
    mutable QHash<int, QAccessible::Id> tabs_;
};

QAccessibleInterface* accessibleControl(const QString&, QObject* object) {
    if (auto* picture = qobject_cast<TImage*>(object)) return new QAccessibleWidget(picture, QAccessible::Graphic);
    if (auto* row = qobject_cast<TTabRow*>(object)) return new TabRowInterface(row);
    return nullptr;
}

}  // namespace

void InstallAccessibleControls() { QAccessible::installFactory(accessibleControl); }

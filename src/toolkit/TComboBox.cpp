#include "toolkit/TComboBox.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCompleter>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <limits>

#include "toolkit/TEdit.h"
#include "toolkit/failure_report.h"

namespace {

constexpr int kVisibleRows = 8;

// The text of an editable list: typed characters complete instead of going in.
class ComboText : public TEdit {
public:
    explicit ComboText(TComboBox* list) : TEdit(list), list_(list) {
        setMaxLength(std::numeric_limits<int>::max());
        // A list's text reaches the edges of its box; Qt would keep two pixels
        // free on each side, which a narrow band selector cannot spare.
        setTextMargins(-2, 0, -2, 0);
        // A text written while the list has no focus is shown from its start, as in a field.
        // Under a box that an edit of this text opened, the list is still its window's
        // focus: the caret stays where the user left it.
        connect(this, &QLineEdit::textChanged, this, [this] {
            if (!focusedInWindow()) setCursorPosition(0);
        });
    }

protected:
    void insertTyped(const QString& character) override { list_->TypeCharacter(character); }

    void keyPressEvent(QKeyEvent* event) override {
        // Enter chooses nothing and adds nothing; no button is a default button.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            event->ignore();
            return;
        }
        TEdit::keyPressEvent(event);
    }

private:
    bool focusedInWindow() const {
        const QWidget* focused = window()->focusWidget();
        return focused == this || focused == list_;
    }

    TComboBox* list_;
};

class RowHeight : public QStyledItemDelegate {
public:
    RowHeight(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

private:
    int height_;
};

// What a screen reader is told of a list. On Linux Qt names a list after its
// entry and leaves the label to the labels joined to it, but a unit or a band
// selector has no label of its own: it would be read as "千欧" or "1棕" alone.
// Here a list's name is its accessible name, if it has one; its entry is its
// value and its text, which AT-SPI hands on (it has no text for a value). Its
// parts, states and actions are those Qt gives a list, and it can take the focus.
class ListAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // Qt tells of a new entry as a new value, which AT-SPI passes on as a change
    // of name and selection; a reader that holds the text learns of it here too.
    // Looked up again at each change rather than held: Qt owns the interface.
    explicit ListAccessible(TComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox), shown_(entry()) {
        QObject::connect(list, &QComboBox::currentTextChanged, list, [list] {
            if (auto* self = dynamic_cast<ListAccessible*>(QAccessible::queryAccessibleInterface(list)))
                self->tellNewEntry();
        });
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value || (kind == QAccessible::Name && list()->accessibleName().isEmpty()))
            return entry();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = list()->view()->isVisible();
        state.collapsed = !state.expanded;
        state.editable = list()->isEditable();
        return state;
    }

    // The open list first, then an editable list's text.
    int childCount() const override { return list()->isEditable() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0) return QAccessible::queryAccessibleInterface(list()->view());
        if (index == 1 && list()->isEditable()) return QAccessible::queryAccessibleInterface(list()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* part) const override {
        for (int index = 0; index < childCount(); ++index) {
            if (child(index)->object() == part->object()) return index;
        }
        return -1;
    }
    // An editable list's text has the keyboard focus while the list has it.
    QAccessibleInterface* focusChild() const override { return list()->isEditable() ? child(1) : nullptr; }

    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction()) return QAccessibleWidget::doAction(action);
        if (list()->view()->isVisible()) list()->hidePopup();
        else list()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // The entry as a text that can be read but not selected or edited here; an
    // editable list's text part does that.
    QString text(int start, int end) const override { return entry().mid(start, end - start); }
    int characterCount() const override { return int(entry().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    TComboBox* list() const { return static_cast<TComboBox*>(widget()); }
    QString entry() const { return list()->isEditable() ? list()->lineEdit()->text() : list()->currentText(); }

    void tellNewEntry() {
        const QString now = entry();
        if (now == shown_) return;
        QAccessibleTextUpdateEvent update(list(), 0, shown_, now);
        shown_ = now;
        QAccessible::updateAccessibility(&update);
    }

    QString shown_;
};

QAccessibleInterface* listAccessible(const QString&, QObject* object) {
    auto* list = qobject_cast<TComboBox*>(object);
    return list ? new ListAccessible(list) : nullptr;
}

}  // namespace

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
    [[maybe_unused]] static const bool installed = (QAccessible::installFactory(listAccessible), true);
    QComboBox::setEditable(false);
    setMaxVisibleItems(kVisibleRows);
    connect(this, &QComboBox::activated, this, [this] { chosenByUser(); });
}

void TComboBox::setEditable(bool editable) {
    if (editable == isEditable()) return;
    if (!editable) {
        QComboBox::setEditable(false);
        return;
    }
    // Given its text at once: QComboBox's own way makes a line edit of its
    // own first, only to replace it. And it makes a completer for a text
    // that has none, which these lists do not use (they complete as above):
    // one that no list keeps stands in, made once. Both cost start-up time.
    auto* text = new ComboText(this);
    static QCompleter* const standIn = new QCompleter(QCoreApplication::instance());
    text->setCompleter(standIn);
    setLineEdit(text);
    setCompleter(nullptr);
    // Qt's choosing of an entry when Enter is pressed or the focus leaves is
    // not how these lists behave either.
    setInsertPolicy(QComboBox::NoInsert);
    disconnect(text, &QLineEdit::returnPressed, this, nullptr);
    disconnect(text, &QLineEdit::editingFinished, this, nullptr);
    connect(text, &QLineEdit::textEdited, this, [this] { textEditedByUser(); });
    text->setText(currentText());
    text->setAccessibleName(accessibleName());
}

void TComboBox::setAccessibleName(const QString& name) {
    QComboBox::setAccessibleName(name);
    if (QLineEdit* text = lineEdit()) text->setAccessibleName(name);
}

// Applied when the list first opens: asking for the view builds the open
// list, which most lists never need at start-up.
void TComboBox::setItemHeight(int height) {
    itemHeight_ = height;
    rowsSized_ = false;
}

void TComboBox::sizeRows() {
    if (rowsSized_ || itemHeight_ <= 0) return;
    rowsSized_ = true;
    view()->setItemDelegate(new RowHeight(itemHeight_, view()));
}

void TComboBox::SetItemIndex(int index) {
    setCurrentIndex(index);
    if (QLineEdit* text = lineEdit()) text->setText(itemText(index));
}

void TComboBox::rememberChoice() {
    indexBefore_ = currentIndex();
    textBefore_ = currentText();
}

// The open list may be wider than its box: a narrow band selector would
// otherwise cut every entry to "…".
void TComboBox::widenToEntries() {
    QAbstractItemView* rows = view();
    const int scrollBar = count() > maxVisibleItems() ? rows->verticalScrollBar()->sizeHint().width() : 0;
    rows->setMinimumWidth(rows->sizeHintForColumn(0) + scrollBar + 2 * rows->frameWidth());
}

void TComboBox::showPopup() {
    sizeRows();
    widenToEntries();
    rememberChoice();
    QComboBox::showPopup();
}

bool TComboBox::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::Wheel) rememberChoice();
    return QComboBox::event(event);
}

void TComboBox::change() {
    rememberChoice();
    if (OnChange) HandleEvent(OnChange);
}

// An entry picked from the open list, by the arrow keys or by the wheel.
void TComboBox::chosenByUser() {
    if (QLineEdit* text = lineEdit()) {
        text->setText(itemText(currentIndex()));
        text->selectAll();
    }
    if (currentIndex() != indexBefore_ || currentText() != textBefore_) change();
}

void TComboBox::TypeCharacter(const QString& character) {
    QLineEdit* text = lineEdit();
    if (!text) return;
    rememberChoice();
    const QString typedSoFar =
        (text->hasSelectedText() ? text->text().left(text->selectionStart()) : text->text()) + character;
    for (int entry = 0; entry < count(); ++entry) {
        if (itemText(entry).startsWith(typedSoFar, Qt::CaseInsensitive)) {
            chooseCompleting(entry, int(typedSoFar.size()));
            return;
        }
    }
    text->insert(character);  // an edit: textEditedByUser follows
}

void TComboBox::chooseCompleting(int index, int typedLength) {
    setCurrentIndex(index);
    QLineEdit* text = lineEdit();
    const QString entry = itemText(index);
    text->setText(entry);
    // The completed part is selected, so that the next character replaces it.
    text->setSelection(int(entry.size()), typedLength - int(entry.size()));
    if (index != indexBefore_ || entry != textBefore_) change();
}

void TComboBox::textEditedByUser() {
    // A text pasted or edited into an entry's own text is that entry: what the
    // list shows and what it stands for must not differ.
    chooseKeepingText(findText(lineEdit()->text(), Qt::MatchFixedString));
    change();
}

// Qt would show the entry's text, or none; the edited text, caret and selection stay here.
void TComboBox::chooseKeepingText(int index) {
    if (currentIndex() == index) return;
    QLineEdit* text = lineEdit();
    const QString shown = text->text();
    const int cursor = text->cursorPosition();
    const int selectionStart = text->selectionStart();
    const int selectionLength = text->selectionLength();
    const QSignalBlocker quietList(this);
    const QSignalBlocker quietText(text);
    setCurrentIndex(index);
    text->setText(shown);
    if (selectionStart >= 0) text->setSelection(selectionStart, selectionLength);
    else text->setCursorPosition(cursor);
}

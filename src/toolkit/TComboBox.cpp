#include "toolkit/TComboBox.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <limits>

#include "toolkit/TApplication.h"
#include "toolkit/TEdit.h"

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
        connect(this, &QLineEdit::textChanged, this, [this] {
            if (!hasFocus()) setCursorPosition(0);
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

}  // namespace

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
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
}

void TComboBox::setItemHeight(int height) {
    itemHeight_ = height;
    if (height > 0) view()->setItemDelegate(new RowHeight(height, view()));
}

void TComboBox::SetItemIndex(int index) {
    setCurrentIndex(index);
    if (QLineEdit* text = lineEdit()) text->setText(itemText(index));
}

void TComboBox::rememberChoice() {
    indexBefore_ = currentIndex();
    textBefore_ = currentText();
}

void TComboBox::showPopup() {
    rememberChoice();
    QComboBox::showPopup();
}

bool TComboBox::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::Wheel) rememberChoice();
    return QComboBox::event(event);
}

void TComboBox::change() {
    rememberChoice();
    if (OnChange) Application->HandleEvent(OnChange);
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
    leaveWithoutEntry();
    change();
}

// Qt empties the text when no entry is chosen; the typed text stays here.
void TComboBox::leaveWithoutEntry() {
    if (currentIndex() < 0) return;
    QLineEdit* text = lineEdit();
    const QString shown = text->text();
    const int cursor = text->cursorPosition();
    const int selectionStart = text->selectionStart();
    const int selectionLength = text->selectionLength();
    const QSignalBlocker quietList(this);
    const QSignalBlocker quietText(text);
    setCurrentIndex(-1);
    text->setText(shown);
    if (selectionStart >= 0) text->setSelection(selectionStart, selectionLength);
    else text->setCursorPosition(cursor);
}

#include "toolkit/TEdit.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "toolkit/TApplication.h"
#include "toolkit/typed_character.h"

namespace {

constexpr unsigned char kBackspace = 8;
constexpr QChar kBlank = QLatin1Char(' ');

// The same key as a command: without its text, so the line edit can insert
// nothing that has not passed OnKeyPress.
QKeyEvent withoutText(const QKeyEvent& event) {
    return QKeyEvent(event.type(), event.key(), event.modifiers(), event.nativeScanCode(),
                     event.nativeVirtualKey(), event.nativeModifiers(), QString(), event.isAutoRepeat(),
                     static_cast<quint16>(event.count()), event.device());
}

}  // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {}

std::string TEdit::Text() const {
    return text().toStdString();
}

void TEdit::SetText(const std::string& text) {
    setText(QString::fromStdString(text));
}

int TEdit::SelStart() const {
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

int TEdit::SelLength() const {
    return hasSelectedText() ? selectionLength() : 0;
}

void TEdit::SetFocus() {
    // Selected here, not on the focus event: after a modal box the window's
    // reactivation may deliver that event later, with a reason that keeps the selection.
    selectAll();
    setFocus(Qt::OtherFocusReason);
}

QColor TEdit::Color() const {
    return palette().color(QPalette::Base);
}

void TEdit::setColor(const QColor& color) {
    QPalette colours = palette();
    colours.setColor(QPalette::Base, color);
    setPalette(colours);
}

bool TEdit::letThrough(unsigned char typed) {
    if (!OnKeyPress) return true;
    unsigned char key = typed;
    bool handled = false;
    Application->HandleEvent([&] {
        OnKeyPress(*this, key);
        handled = true;
    });
    if (!handled || key == 0) return false;
    if (key != typed) {
        typeReplacement(key);
        return false;
    }
    return true;
}

// The handler typed another character instead.
void TEdit::typeReplacement(unsigned char key) {
    if (isReadOnly()) return;
    if (key == kBackspace) backspace();
    else if (key >= 0x20 && key < 0x7F) insertTyped(QString(QChar(key)));
}

void TEdit::insertTyped(const QString& character) {
    if (!isReadOnly()) insert(character);
}

void TEdit::typeText(const QString& text) {
    for (const QString& character : Characters(text)) {
        if (letThrough(FirstByte(character))) insertTyped(character);
    }
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    const KeyTyping typing = TypingOf(*event);
    switch (typing.kind) {
        case KeyTyping::Text:
            typeText(typing.text);
            event->accept();
            return;
        case KeyTyping::Mnemonic:
            event->ignore();  // goes on up to the window
            return;
        case KeyTyping::ControlCode:
            if (!letThrough(typing.code)) {
                event->accept();
                return;
            }
            // Ctrl+H types a backspace too, which the line edit would not apply by itself.
            if (typing.code == kBackspace && event->key() != Qt::Key_Backspace) {
                if (!isReadOnly()) backspace();
                event->accept();
                return;
            }
            break;
        case KeyTyping::Nothing: break;
    }
    QKeyEvent command = withoutText(*event);
    QLineEdit::keyPressEvent(&command);
    event->setAccepted(command.isAccepted());
}

void TEdit::inputMethodEvent(QInputMethodEvent* event) {
    const QString committed = event->commitString();
    if (committed.isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // A committed text is typed one character at a time, each through the handler;
    // the text it replaces goes first.
    if (event->replacementLength() > 0) {
        QInputMethodEvent replace;
        replace.setCommitString(QString(), event->replacementStart(), event->replacementLength());
        QLineEdit::inputMethodEvent(&replace);
    }
    typeText(committed);
    QInputMethodEvent rest(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&rest);
    event->accept();
}

void TEdit::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    QLineEdit::focusInEvent(event);
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
        reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason)
        selectAll();
}

void TEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && echoMode() == Normal)
        selectRunAt(characterAt(event->position().toPoint().x()));
}

// The character under the mouse: the caret position nearest to it lies on
// either side of that character.
int TEdit::characterAt(int x) {
    const int nearest = cursorPositionAt(QPoint(x, height() / 2));
    setCursorPosition(nearest);
    return x < cursorRect().center().x() && nearest > 0 ? nearest - 1 : nearest;
}

// A double-click selects the whole run of characters between blanks, so a
// result such as "146.4129" or "0.010 ±10%" is copied whole, not by words.
void TEdit::selectRunAt(int character) {
    const QString shown = text();
    if (shown.isEmpty()) return;
    const int at = std::min<int>(character, int(shown.size()) - 1);
    const bool blank = shown.at(at) == kBlank;
    int start = at, end = at + 1;
    while (start > 0 && (shown.at(start - 1) == kBlank) == blank) --start;
    while (end < shown.size() && (shown.at(end) == kBlank) == blank) ++end;
    setSelection(start, end - start);
}

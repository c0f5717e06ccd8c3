#include "toolkit/TEdit.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include "toolkit/TApplication.h"
#include "toolkit/typed_character.h"

namespace {

constexpr unsigned char kBackspace = 8;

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
        // The handler typed another character instead.
        if (key == kBackspace) backspace();
        else if (key >= 0x20 && key < 0x7F) insert(QString(QChar(key)));
        return false;
    }
    return true;
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    const auto typed = TypedCharacter(*event);
    if (typed && !letThrough(*typed)) {
        event->accept();
        return;
    }
    // Alt with a key types nothing; it goes on up as a mnemonic.
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier) &&
        !event->text().isEmpty()) {
        event->ignore();
        return;
    }
    // Ctrl+H types a backspace too, which the line edit would not apply by itself.
    if (typed == kBackspace && event->key() != Qt::Key_Backspace) {
        if (!isReadOnly()) backspace();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TEdit::inputMethodEvent(QInputMethodEvent* event) {
    const QString committed = event->commitString();
    if (!OnKeyPress || committed.isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // A committed text is typed one character at a time, each through the handler.
    bool replaced = false;
    for (qsizetype at = 0; at < committed.size();) {
        const qsizetype length = committed.at(at).isHighSurrogate() && at + 1 < committed.size() ? 2 : 1;
        const QString character = committed.mid(at, length);
        at += length;
        if (!letThrough(FirstByte(character))) continue;
        QInputMethodEvent one;
        if (replaced) one.setCommitString(character);
        else one.setCommitString(character, event->replacementStart(), event->replacementLength());
        replaced = true;
        QLineEdit::inputMethodEvent(&one);
    }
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

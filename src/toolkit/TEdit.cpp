#include "toolkit/TEdit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include "toolkit/failure_report.h"
#include "toolkit/typed_character.h"

namespace {

constexpr unsigned char kBackspace = 8;
constexpr QChar kBlank = QLatin1Char(' ');

// The same key as a command: without its text, so the line edit can insert
// nothing that has not passed OnKeyPress.
QKeyEvent withoutText(const QKeyEvent& event) {
    return QKeyEvent(event.type(), event.key(), event.modifiers(), event.nativeScanCode(), event.nativeVirtualKey(),
                     event.nativeModifiers(), QString(), event.isAutoRepeat(), static_cast<quint16>(event.count()),
                     event.device());
}

bool isPlainBackspace(const QKeyEvent& event) {
    return event.key() == Qt::Key_Backspace &&
           !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

bool isLineBreak(QChar character) { return character == QLatin1Char('\n') || character == QLatin1Char('\r'); }

// The first line that holds any text, up to its line break (CR or LF): a copy
// that starts with a line break still pastes its value. Empty when no line holds text.
QString firstLine(const QString& text) {
    qsizetype start = 0;
    while (start < text.size() && isLineBreak(text.at(start))) ++start;
    qsizetype end = start;
    while (end < text.size() && !isLineBreak(text.at(end))) ++end;
    return text.mid(start, end - start);
}

}  // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {}

std::string TEdit::Text() const { return text().toStdString(); }

// A text the program writes is shown from its first character, with the caret
// before it: a result wider than its field then reads as its start, not its end.
void TEdit::SetText(const std::string& text) {
    setText(QString::fromStdString(text));
    setCursorPosition(0);
}

int TEdit::SelStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

int TEdit::SelLength() const { return hasSelectedText() ? selectionLength() : 0; }

void TEdit::SetFocus() {
    // Selected here, not on the focus event: after a modal box the window's
    // reactivation may deliver that event later, with a reason that keeps the selection.
    selectAll();
    setFocus(Qt::OtherFocusReason);
}

QColor TEdit::Color() const { return palette().color(QPalette::Base); }

void TEdit::setColor(const QColor& color) {
    QPalette colours = palette();
    colours.setColor(QPalette::Base, color);
    setPalette(colours);
}

bool TEdit::letThrough(unsigned char typed) {
    if (!OnKeyPress) return true;
    unsigned char key = typed;
    bool handled = false;
    HandleEvent([&] {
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
            // Ctrl+H and Backspace with AltGr or Meta type a backspace too: the
            // line edit would take them for another command, or for none.
            if (typing.code == kBackspace && !isPlainBackspace(*event)) {
                if (!isReadOnly()) backspace();
                event->accept();
                return;
            }
            break;
        case KeyTyping::Nothing: break;
    }
    QKeyEvent command = withoutText(*event);
    if (command.matches(QKeySequence::Paste)) {
        if (!isReadOnly()) pasteFirstLine(QClipboard::Clipboard);
        event->accept();
        return;
    }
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
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason ||
        reason == Qt::OtherFocusReason)
        selectAll();
}

void TEdit::pasteFirstLine(QClipboard::Mode mode) {
    const QString pasted = firstLine(QGuiApplication::clipboard()->text(mode));
    // As Qt's own paste: an empty text still replaces a selection, and the
    // paste is an undo step of its own, apart from the typing around it.
    if (pasted.isEmpty() && !hasSelectedText()) return;
    endUndoStep();
    insert(pasted);
    endUndoStep();
}

// The line edit ends an undo step whenever the caret moves: it moves there and back.
void TEdit::endUndoStep() {
    if (text().isEmpty()) return;
    const int caret = cursorPosition();
    const int start = selectionStart();
    const int length = selectionLength();
    setCursorPosition(caret == 0 ? 1 : caret - 1);
    setCursorPosition(caret);
    if (start < 0) return;
    if (caret == start) setSelection(start + length, -length);
    else setSelection(start, length);
}

QMenu* TEdit::ContextMenu() {
    QMenu* menu = createStandardContextMenu();
    const QString pasteText = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* action : menu->actions()) {
        // Qt writes the shortcut after a tab; the filters discard several of those keys.
        action->setText(action->text().section(QLatin1Char('\t'), 0, 0));
        if (action->text() == pasteText) {
            action->setObjectName(QStringLiteral("edit-paste"));  // the name later Qt versions give it
            action->disconnect(this);
            connect(action, &QAction::triggered, this, [this] { pasteFirstLine(QClipboard::Clipboard); });
        }
    }
    return menu;
}

void TEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = ContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

void TEdit::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the selection where the system keeps one.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        if (!isReadOnly()) {
            deselect();
            pasteFirstLine(QClipboard::Selection);
        }
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

// A dropped text is pasted too, and cut to its first line that holds text as well.
void TEdit::dropEvent(QDropEvent* event) {
    const QMimeData* dropped = event->mimeData();
    if (!dropped || !dropped->hasText() || firstLine(dropped->text()).size() == dropped->text().size()) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData cut;
    cut.setText(firstLine(dropped->text()));
    QDropEvent shortened(event->position(), event->possibleActions(), &cut, event->buttons(), event->modifiers());
    shortened.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&shortened);
    event->setDropAction(shortened.dropAction());
    event->setAccepted(shortened.isAccepted());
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

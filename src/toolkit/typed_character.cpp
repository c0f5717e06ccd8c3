#include "toolkit/typed_character.h"

#include <QKeyEvent>
#include <QStringList>
#include <optional>

namespace {

constexpr unsigned char kBackspace = 8;
constexpr unsigned char kLineFeed = 10;
constexpr unsigned char kEnter = 13;
constexpr unsigned char kEscape = 27;
constexpr unsigned char kDelete = 127;

KeyTyping controlCode(unsigned char code) { return {KeyTyping::ControlCode, code, {}}; }

// On Windows the Control key types a control code, which no event text here
// reliably carries; derive it from the key.
std::optional<unsigned char> controlCodeOfKey(int key) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<unsigned char>(key - Qt::Key_A + 1);
    if (key == Qt::Key_BracketLeft) return kEscape;
    if (key == Qt::Key_Backslash) return static_cast<unsigned char>(28);
    if (key == Qt::Key_BracketRight) return static_cast<unsigned char>(29);
    return std::nullopt;
}

// Whether Qt's line edit would insert the event's text: the same test, so
// that no key inserts anything that has not passed the field's filter. Ctrl
// alone or with Shift types nothing, but with the keypad, Meta or AltGr it does.
bool insertsText(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.isEmpty()) return false;
    const QChar first = text.front();
    if (first.category() == QChar::Other_Format) return true;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) return false;
    if (first.isPrint() || first.category() == QChar::Other_PrivateUse) return true;
    return first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate();
}

}  // namespace

unsigned char FirstByte(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return bytes.isEmpty() ? 0 : static_cast<unsigned char>(bytes.front());
}

QStringList Characters(const QString& text) {
    QStringList characters;
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype length =
            text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate() ? 2 : 1;
        characters << text.mid(at, length);
        at += length;
    }
    return characters;
}

KeyTyping TypingOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    const bool controlOnly = control && !alt;
    if (alt && !control) return {event.text().isEmpty() ? KeyTyping::Nothing : KeyTyping::Mnemonic, 0, {}};
    switch (event.key()) {
        case Qt::Key_Backspace: return controlCode(controlOnly ? kDelete : kBackspace);
        case Qt::Key_Return:
        case Qt::Key_Enter: return controlCode(controlOnly ? kLineFeed : kEnter);
        case Qt::Key_Escape: return controlCode(kEscape);
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Delete: return {};
        default: break;
    }
    if (controlOnly) {
        if (const auto code = controlCodeOfKey(event.key())) return controlCode(*code);
    }
    if (insertsText(event)) return {KeyTyping::Text, 0, event.text()};
    return {};
}

#include "toolkit/typed_character.h"

#include <QKeyEvent>
#include <QString>

namespace {

constexpr unsigned char kBackspace = 8;
constexpr unsigned char kEnter = 13;
constexpr unsigned char kEscape = 27;
constexpr unsigned char kDelete = 127;

// On Windows the Control key types a control code, which no event text here
// reliably carries; derive it from the key.
std::optional<unsigned char> controlCode(const QKeyEvent& event) {
    const int key = event.key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<unsigned char>(key - Qt::Key_A + 1);
    if (key == Qt::Key_BracketLeft) return kEscape;
    if (key == Qt::Key_Backslash) return static_cast<unsigned char>(28);
    if (key == Qt::Key_BracketRight) return static_cast<unsigned char>(29);
    if (key == Qt::Key_Backspace) return kDelete;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return static_cast<unsigned char>(10);
    return std::nullopt;
}

}  // namespace

unsigned char FirstByte(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return bytes.isEmpty() ? 0 : static_cast<unsigned char>(bytes.front());
}

std::optional<unsigned char> TypedCharacter(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    if (control && !alt) return controlCode(event);
    // Alt with a key is a menu or mnemonic key on Windows, never a typed character.
    if (alt && !control) return std::nullopt;
    switch (event.key()) {
        case Qt::Key_Backspace: return kBackspace;
        case Qt::Key_Return:
        case Qt::Key_Enter: return kEnter;
        case Qt::Key_Escape: return kEscape;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Delete: return std::nullopt;
        default: break;
    }
    const QString text = event.text();
    if (text.isEmpty()) return std::nullopt;
    const unsigned char first = FirstByte(text);
    // Keys such as the arrows carry no printable text on some platforms but a control byte.
    if (first < 0x20 || first == kDelete) return std::nullopt;
    return first;
}

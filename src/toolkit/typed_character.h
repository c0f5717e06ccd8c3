#pragma once
// What a key press types into a field. Every character that reaches a field
// from a key passes through the field's OnKeyPress first, so the one place
// that decides what a key types is here.

#include <QString>

class QKeyEvent;

struct KeyTyping {
    enum Kind {
        Nothing,      // a command or a key without a character: arrows, Delete, Ctrl+Left...
        Mnemonic,     // Alt with a key: a menu or mnemonic key, never a typed character
        ControlCode,  // a control character: Backspace, Enter, Esc, Ctrl with a letter
        Text,         // printable characters, inserted one by one
    };
    Kind kind = Nothing;
    unsigned char code = 0;  // ControlCode only
    QString text;            // Text only
};

KeyTyping TypingOf(const QKeyEvent& event);

// The byte standing for the first character of a text: the character itself
// for ASCII, the first UTF-8 byte otherwise.
unsigned char FirstByte(const QString& text);

// The characters of a text, a surrogate pair being one character.
QStringList Characters(const QString& text);

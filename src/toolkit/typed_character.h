#pragma once
// The character a key press types, as one byte: control keys give their
// control codes, a non-ASCII character its first UTF-8 byte.

#include <optional>

class QKeyEvent;
class QString;

// Empty for keys that type nothing (Delete, arrows, Home, End, Tab...).
std::optional<unsigned char> TypedCharacter(const QKeyEvent& event);

// The byte standing for the first character of a text.
unsigned char FirstByte(const QString& text);

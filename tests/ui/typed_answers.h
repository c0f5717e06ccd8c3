#pragma once
// What a filtered field shows after a typed character, as the core's filter
// rule decides it: the character goes in, another goes in instead, or
// nothing changes. Going in is the line edit's editing: the selection is
// replaced, backspace deletes, the maximum length holds. A window test
// compares the real field with this; the rules themselves are the core's
// tables' to check.

#include <QString>
#include <QStringList>
#include <optional>

#include "numtext/numtext.h"

class TEdit;

using FilterRule = unsigned char (*)(const numtext::FieldState&, unsigned char);

// Text, caret and selection of a field.
struct FieldShows {
    QString text;
    int caret = 0;
    int selectionStart = -1;  // -1: nothing selected
    int selectionLength = 0;
    int maxLength = 32767;
    bool operator==(const FieldShows&) const = default;
};
FieldShows Shows(const TEdit& field);
// As a failure message names it: "1[2]3|" for "123" with "2" selected and the caret at the end.
QString Described(const FieldShows& shows);

// The rule that the main window's field of that name is to obey; none for a field without a filter.
FilterRule RuleOfField(const QString& name);
// The main window's fields that have a filter, each page's in their order.
QStringList FilteredFields();

// After one typed character (text of one character, a surrogate pair counting as one).
FieldShows AfterTyped(FilterRule rule, const FieldShows& before, const QString& character);
// After each character of a text, one by one.
FieldShows AfterTypedText(FilterRule rule, FieldShows shows, const QString& text);
// After a control code (backspace 8, Enter 13, Ctrl+V 22...): none when the
// rule lets through a code that the line edit then handles as its own key.
std::optional<FieldShows> AfterCode(FilterRule rule, const FieldShows& before, unsigned char code);

// Empty when the field shows that; else what it shows instead, for a failure message.
QString NotShown(const TEdit& field, const FieldShows& expected);

/*
 * Predicts what a line edit with a key filter shows after typing, without touching a widget. Shows
 * takes a snapshot of a real field, AfterTyped, AfterTypedText and AfterCode ask the filter rule
 * and edit a copy of it, and NotShown compares the outcome with the field. The rule answers with a
 * byte: 0 refuses the key, the same byte lets it through, another is typed in its place.
 */
#include "typed_answers.h"

#include <QStringList>
#include <string>

#include "toolkit/TEdit.h"

namespace {

constexpr unsigned char kBackspace = 8;

// Leaves out 0x7F, the delete code, and the bytes from 0x80 on, which are only parts of a UTF-8
// character.
bool printable(unsigned char byte) { return byte >= 0x20 && byte < 0x7F; }

bool hasSelection(const FieldShows& shows) { return shows.selectionStart >= 0 && shows.selectionLength > 0; }

// What the filter is given: the text as the core reads it, and the selection or the caret.
unsigned char judged(FilterRule rule, const FieldShows& shows, unsigned char typed) {
    const std::string text = shows.text.toStdString();
    const bool selected = hasSelection(shows);
    // A selection is passed by its start, as the caret may stand at either end of it: "123" with
    // "2" selected gives 1 and 1, with only a caret at the end 3 and 0.
    return rule({text, selected ? shows.selectionStart : shows.caret, selected ? shows.selectionLength : 0}, typed);
}

FieldShows withoutSelection(FieldShows shows) {
    if (hasSelection(shows)) {
        shows.text.remove(shows.selectionStart, shows.selectionLength);
        shows.caret = shows.selectionStart;
    }
    // The same values that Shows reads from a field without a selection, so that NotShown can
    // compare with ==.
    shows.selectionStart = -1;
    shows.selectionLength = 0;
    return shows;
}

// The line edit puts in as much of the text as the maximum length leaves room for.
FieldShows inserted(const FieldShows& before, const QString& text) {
    FieldShows shows = withoutSelection(before);
    // The room is counted after the selection is gone: at most 3 characters and "123" with "2"
    // selected leave room for one. The bound of 0 is needed because left() returns the whole text
    // for a negative number.
    const QString fits = text.left(std::max<qsizetype>(0, shows.maxLength - shows.text.size()));
    shows.text.insert(shows.caret, fits);
    shows.caret += int(fits.size());
    return shows;
}

FieldShows backspaced(const FieldShows& before) {
    if (hasSelection(before)) return withoutSelection(before);
    FieldShows shows = withoutSelection(before);
    if (shows.caret == 0) return shows;
    // A surrogate pair before the caret goes as one character.
    const int length = shows.caret > 1 && shows.text.at(shows.caret - 1).isLowSurrogate() ? 2 : 1;
    shows.caret -= length;
    shows.text.remove(shows.caret, length);
    return shows;
}

// A byte the filter typed in place of the one it was given.
FieldShows typedInstead(const FieldShows& before, unsigned char byte) {
    if (byte == kBackspace) return backspaced(before);
    if (printable(byte)) return inserted(before, QString(QChar(byte)));
    return before;
}

}  // namespace

FieldShows Shows(const TEdit& field) {
    return {field.text(), field.cursorPosition(), field.selectionStart(),
            field.hasSelectedText() ? int(field.selectionLength()) : 0, field.maxLength()};
}

QString Described(const FieldShows& shows) {
    QString described;
    // Runs one step past the last character, so that a caret or a closing bracket at the end is
    // written too.
    for (int at = 0; at <= shows.text.size(); ++at) {
        if (hasSelection(shows) && at == shows.selectionStart + shows.selectionLength) described += ']';
        if (at == shows.caret) described += '|';
        if (hasSelection(shows) && at == shows.selectionStart) described += '[';
        if (at < shows.text.size()) described += shows.text.at(at);
    }
    return QStringLiteral("\"%1\" (at most %2)").arg(described).arg(shows.maxLength);
}

namespace {

struct FieldRule {
    const char* field;
    FilterRule rule;
};
const FieldRule kFieldRules[] = {
    {"Edit3", numtext::decimalFilter},  {"Edit1", numtext::decimalFilter},     {"Edit2", numtext::decimalFilter},
    {"Edit16", numtext::decimalFilter}, {"Edit17", numtext::decimalFilter},    {"Edit6", numtext::decimalFilter},
    {"Edit10", numtext::decimalFilter}, {"Edit11", numtext::decimalFilter},    {"Edit13", numtext::decimalFilter},
    {"Edit14", numtext::decimalFilter}, {"Edit7", numtext::strandCountFilter}, {"Edit21", numtext::digitFilter},
};

}  // namespace

FilterRule RuleOfField(const QString& name) {
    for (const auto& [field, rule] : kFieldRules)
        if (name == QLatin1String(field)) return rule;
    // AfterTyped and AfterCode call the rule without a check, so this null must not be handed to
    // them.
    return nullptr;
}

QStringList FilteredFields() {
    QStringList names;
    for (const FieldRule& each : kFieldRules) names << QString::fromLatin1(each.field);
    return names;
}

// The filter is given the first byte of the character's UTF-8 form, as of
// the code page's bytes: every character outside ASCII is one not in its list.
FieldShows AfterTyped(FilterRule rule, const FieldShows& before, const QString& character) {
    const QByteArray bytes = character.toUtf8();
    const auto typed = static_cast<unsigned char>(bytes.isEmpty() ? 0 : bytes.front());
    const unsigned char passed = judged(rule, before, typed);
    // A refused key leaves the selection standing as well.
    if (passed == 0) return before;
    if (passed == typed) return inserted(before, character);
    return typedInstead(before, passed);
}

FieldShows AfterTypedText(FilterRule rule, FieldShows shows, const QString& text) {
    for (qsizetype at = 0; at < text.size(); ++at) {
        const qsizetype length = text.at(at).isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        shows = AfterTyped(rule, shows, text.mid(at, length));
        // The loop's own step adds the other 1, so a pair is passed over whole.
        at += length - 1;
    }
    return shows;
}

std::optional<FieldShows> AfterCode(FilterRule rule, const FieldShows& before, unsigned char code) {
    const unsigned char passed = judged(rule, before, code);
    if (passed == 0) return before;
    // Backspace is worked out here even when let through unchanged; any other unchanged code is
    // left to the caller.
    if (passed == kBackspace || passed != code) return typedInstead(before, passed);
    return std::nullopt;
}

QString NotShown(const TEdit& field, const FieldShows& expected) {
    const FieldShows shows = Shows(field);
    if (shows == expected) return {};
    return QStringLiteral("%1 shows %2, not %3").arg(field.objectName(), Described(shows), Described(expected));
}

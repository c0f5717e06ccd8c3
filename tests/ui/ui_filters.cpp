// The keystroke filters as the user meets them in the fields: typed
// characters, chords, control keys, keys without a character, input methods,
// pasted text and the maximum length. Which characters a filter lets through
// is the core's rule (its own tables hold the cases); here each field must
// show what that rule gives for its text, caret and selection, and apply it as
// a line edit does.

#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include "Unit1.h"
#include "harness.h"
#include "toolkit/typed_character.h"
#include "typed_answers.h"

namespace {

constexpr int kSelectAll = -1;

// Puts the field into a state without typing: text, then the caret (or the
// whole text selected). Returns it as the filter's rule sees it.
FieldShows prepare(TEdit* field, const QString& text, int caret) {
    ShowPage(PageOf(field));
    field->setFocus(Qt::MouseFocusReason);
    field->setText(text);
    if (caret == kSelectAll) field->selectAll();
    else field->setCursorPosition(caret);
    return Shows(*field);
}

FilterRule ruleOf(const TEdit* field) { return RuleOfField(field->objectName()); }

void addFieldRows(const char* name, const QString& before, int caret, const QString& typed) {
    for (const char* field : {"Edit3", "Edit1", "Edit2"})
        QTest::addRow("%s: %s", field, name) << QString::fromLatin1(field) << before << caret << typed;
}

// A key as the X server delivers it: Ctrl does not change the text of a digit or a sign.
struct TypedKey {
    Qt::Key key;
    char text;
};
const std::vector<TypedKey> kDigitsAndMarks{{Qt::Key_5, '5'},        {Qt::Key_Minus, '-'}, {Qt::Key_Plus, '+'},
                                            {Qt::Key_Asterisk, '*'}, {Qt::Key_Slash, '/'}, {Qt::Key_Comma, ','},
                                            {Qt::Key_Period, '.'}};

struct Chord {
    const char* name;
    Qt::KeyboardModifiers modifiers;
    bool types;  // whether a key with it types its character at all
};
const Chord kChords[] = {
    {"plain", Qt::NoModifier, true},
    {"Shift", Qt::ShiftModifier, true},
    {"keypad", Qt::KeypadModifier, true},
    {"Ctrl", Qt::ControlModifier, false},
    {"Ctrl+Shift", Qt::ControlModifier | Qt::ShiftModifier, false},
    {"Ctrl+keypad", Qt::ControlModifier | Qt::KeypadModifier, true},
    {"Ctrl+Shift+keypad", Qt::ControlModifier | Qt::ShiftModifier | Qt::KeypadModifier, true},
    {"Meta", Qt::MetaModifier, true},
    {"Ctrl+Meta", Qt::ControlModifier | Qt::MetaModifier, true},
    {"AltGr", Qt::ControlModifier | Qt::AltModifier, true},
    {"Alt", Qt::AltModifier, false},
    {"Alt+keypad", Qt::AltModifier | Qt::KeypadModifier, false},
};

}  // namespace

class KeystrokeFilters : public QObject {
    Q_OBJECT

private slots:
    void typedCharacters_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("typed");
        addFieldRows("digit into empty field", "", 0, "7");
        addFieldRows("separator into empty field", "", 0, ".");
        addFieldRows("separator before the only digit", "7", 0, ".");
        addFieldRows("separator over a full selection", "12", kSelectAll, ".");
        addFieldRows("second separator over a selection", "1.5", kSelectAll, ".");
        addFieldRows("digit replaces a full selection", "1.5", kSelectAll, "8");
        addFieldRows("second separator at the start", "1.5", 0, ".");
        addFieldRows("sign, exponent, comma, blank", "12", 2, "-e, +E");
        addFieldRows("letters", "", 0, "abc");
        addFieldRows("typing a decimal number", "", 0, "12.50");
        addFieldRows("non-ASCII character", "1", 1, "中");
        addFieldRows("full-width digit", "1", 1, "５");
        addFieldRows("typed text stops at six characters", "", 0, "1234567");
        addFieldRows("digit at a caret inside the text", "1234", 2, "9");
        QTest::newRow("Edit6: typed text stops at six characters") << "Edit6"
                                                                   << "" << 0 << "12.3456";
        QTest::newRow("Edit10: seven characters") << "Edit10"
                                                  << "" << 0 << "1234.5678";
    }
    // One character at a time, each judged against the field as it is then.
    void typedCharacters() {
        QFETCH(QString, field);
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(QString, typed);
        TEdit* edit = FieldNamed(field);
        FieldShows expected = prepare(edit, before, caret);
        for (const QString& character : Characters(typed)) {
            TypeCharacters(edit, character);
            expected = AfterTyped(ruleOf(edit), expected, character);
            const QString differs = NotShown(*edit, expected);
            QVERIFY2(differs.isEmpty(), qPrintable(QStringLiteral("after \"%1\": %2").arg(character, differs)));
        }
    }

    // Whatever the modifiers, a character that a key would put into the field
    // passes the filter first; a key that types nothing reaches no filter.
    void chordsPassTheFilter_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("types");
        QTest::addColumn<QString>("before");
        for (const Chord& chord : kChords) {
            const int modifiers = int(chord.modifiers);
            // "5-+*/,." typed after the text, on every field with a filter.
            for (const QString& field : FilteredFields())
                QTest::addRow("%s: %s", qPrintable(field), chord.name) << field << modifiers << chord.types << "1";
            QTest::addRow("second point: %s", chord.name) << "Edit3" << modifiers << chord.types << "1.5";
            QTest::addRow("into the empty field: %s", chord.name) << "Edit3" << modifiers << chord.types << "";
        }
    }
    void chordsPassTheFilter() {
        QFETCH(QString, field);
        QFETCH(int, modifiers);
        QFETCH(bool, types);
        QFETCH(QString, before);
        TEdit* edit = FieldNamed(field);
        FieldShows expected = prepare(edit, before, int(before.size()));
        for (const TypedKey& typed : kDigitsAndMarks) {
            const QString character(QLatin1Char(typed.text));
            QTest::sendKeyEvent(QTest::Click, edit, typed.key, character, Qt::KeyboardModifiers(modifiers));
            if (types) expected = AfterTyped(ruleOf(edit), expected, character);
            const QString differs = NotShown(*edit, expected);
            QVERIFY2(differs.isEmpty(), qPrintable(QStringLiteral("after \"%1\": %2").arg(character, differs)));
        }
    }

    // An editable list has no filter; what a chord types goes to its completion.
    void chordsTypeIntoEditableLists_data() {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("index");
        for (const Chord& chord : kChords)
            QTest::newRow(chord.name) << int(chord.modifiers) << (chord.types ? "5-+*/,." : "千欧")
                                      << (chord.types ? -1 : 1);
    }
    void chordsTypeIntoEditableLists() {
        QFETCH(int, modifiers);
        ShowPage(vorlek->ts1);
        vorlek->cbb1->SetItemIndex(1);
        vorlek->cbb1->setFocus(Qt::TabFocusReason);
        vorlek->cbb1->lineEdit()->selectAll();
        for (const TypedKey& typed : kDigitsAndMarks)
            QTest::sendKeyEvent(QTest::Click, vorlek->cbb1, typed.key, QString(QLatin1Char(typed.text)),
                                Qt::KeyboardModifiers(modifiers));
        QTEST(vorlek->cbb1->currentText(), "after");
        QTEST(vorlek->cbb1->ItemIndex(), "index");
        vorlek->cbb1->SetItemIndex(1);
    }

    // The "typed" column names the key: Backspace, or Ctrl+H or AltGr with
    // Backspace, which type the same character.
    void backspace_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("typed");
        for (const char* key : {"Backspace", "Ctrl+H", "AltGr+Backspace"}) {
            const QString how = QString::fromLatin1(key);
            addFieldRows(qPrintable(how + ": in the empty field"), "", 0, how);
            addFieldRows(qPrintable(how + ": before the caret"), "12", 2, how);
            addFieldRows(qPrintable(how + ": after a separator"), "1.5", 3, how);
            addFieldRows(qPrintable(how + ": inside the text"), "1.5", 1, how);
            addFieldRows(qPrintable(how + ": at the start"), "1.5", 0, how);
            addFieldRows(qPrintable(how + ": over the selection"), "1.5", kSelectAll, how);
            for (const char* field : {"Edit7", "Edit21"}) {
                QTest::addRow("%s: %s: in the empty field", field, key) << field << "" << 0 << how;
                QTest::addRow("%s: %s: over the selection", field, key) << field << "12" << kSelectAll << how;
            }
        }
    }
    void backspace() {
        QFETCH(QString, field);
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(QString, typed);
        TEdit* edit = FieldNamed(field);
        const std::optional<FieldShows> expected = AfterCode(ruleOf(edit), prepare(edit, before, caret), '\b');
        QVERIFY(expected);
        if (typed == "Ctrl+H") QTest::keyClick(edit, Qt::Key_H, Qt::ControlModifier);
        else if (typed == "AltGr+Backspace")
            QTest::keyClick(edit, Qt::Key_Backspace, Qt::ControlModifier | Qt::AltModifier);
        else QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(NotShown(*edit, *expected), QString());
    }

    // The "code" column is the control character the key types.
    void controlKeysAreSwallowed_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("code");
        const int ctrl = Qt::ControlModifier, none = Qt::NoModifier;
        for (const char* field : {"Edit3", "Edit1", "Edit2", "Edit7", "Edit21"}) {
            const QString name = QString::fromLatin1(field);
            QTest::addRow("%s: Ctrl+V", field) << name << int(Qt::Key_V) << ctrl << 22;
            QTest::addRow("%s: Ctrl+A", field) << name << int(Qt::Key_A) << ctrl << 1;
            QTest::addRow("%s: Ctrl+C", field) << name << int(Qt::Key_C) << ctrl << 3;
            QTest::addRow("%s: Ctrl+X", field) << name << int(Qt::Key_X) << ctrl << 24;
            QTest::addRow("%s: Ctrl+Z", field) << name << int(Qt::Key_Z) << ctrl << 26;
            QTest::addRow("%s: Ctrl+Shift+Z", field) << name << int(Qt::Key_Z) << int(ctrl | Qt::ShiftModifier) << 26;
            QTest::addRow("%s: Enter", field) << name << int(Qt::Key_Return) << none << 13;
            QTest::addRow("%s: keypad Enter", field) << name << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 13;
            QTest::addRow("%s: Esc", field) << name << int(Qt::Key_Escape) << none << 27;
        }
    }
    // A code the filter swallows changes nothing: no undo, copy, cut, paste or
    // select-all, no box and no result.
    void controlKeysAreSwallowed() {
        QFETCH(QString, field);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, code);
        TEdit* edit = FieldNamed(field);
        // "12" typed, then "3" with the "2" selected: undo, copy and cut have something to act on.
        prepare(edit, QString(), 0);
        QTest::keyClicks(edit, QStringLiteral("12"));
        edit->setSelection(1, 1);
        QTest::keyClicks(edit, QStringLiteral("3"));
        edit->setSelection(0, 1);
        QGuiApplication::clipboard()->setText(QStringLiteral("99"));
        const FieldShows before = Shows(*edit);
        if (AfterCode(ruleOf(edit), before, static_cast<unsigned char>(code)) != before)
            QSKIP("the filter does not swallow this code");

        const auto boxes = BoxesDuring([&] { QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers)); });
        QCOMPARE(boxes.size(), 0u);
        QCOMPARE(NotShown(*edit, before), QString());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("99"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(edit));
        for (const char* result : {"Edit4", "Edit9", "Edit24"}) QCOMPARE(FieldNamed(result)->text(), QString());
    }

    // Each key acts on "1.5", the caret at its end; a "7" typed then goes where the caret is.
    void keysWithoutCharacterReachTheField_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("textAfterKey");
        QTest::addColumn<int>("caretAfterKey");
        // clang-format off
        QTest::newRow("Delete over a selection") << int(Qt::Key_Delete) << "" << 0;
        QTest::newRow("Left") << int(Qt::Key_Left) << "1.5" << 2;
        QTest::newRow("Home") << int(Qt::Key_Home) << "1.5" << 0;
        QTest::newRow("End") << int(Qt::Key_End) << "1.5" << 3;
        // clang-format on
    }
    void keysWithoutCharacterReachTheField() {
        QFETCH(int, key);
        QFETCH(QString, textAfterKey);
        QFETCH(int, caretAfterKey);
        TEdit* edit = vorlek->Edit3;
        prepare(edit, QStringLiteral("1.5"), 3);
        if (key == Qt::Key_Delete) edit->selectAll();
        QTest::keyClick(edit, Qt::Key(key));
        QCOMPARE(edit->text(), textAfterKey);
        QCOMPARE(edit->cursorPosition(), caretAfterKey);
        const FieldShows expected = AfterTyped(ruleOf(edit), Shows(*edit), QStringLiteral("7"));
        QTest::keyClicks(edit, QStringLiteral("7"));
        QCOMPARE(NotShown(*edit, expected), QString());
    }

    void inputMethodTextPassesTheFilter_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("committed");
        // clang-format off
        QTest::newRow("digits and a separator") << "" << "1.5";
        QTest::newRow("letters among digits") << "" << "1a.b5";
        QTest::newRow("separator first into empty field") << "" << ".5";
        QTest::newRow("Chinese characters") << "2" << "中文";
        QTest::newRow("second separator") << "2" << "..3";
        // clang-format on
    }
    // A committed text is typed one character at a time, each through the filter.
    void inputMethodTextPassesTheFilter() {
        QFETCH(QString, before);
        QFETCH(QString, committed);
        TEdit* edit = vorlek->Edit1;
        const FieldShows expected = AfterTypedText(ruleOf(edit), prepare(edit, before, int(before.size())), committed);
        QInputMethodEvent event;
        event.setCommitString(committed);
        QApplication::sendEvent(edit, &event);
        QCOMPARE(NotShown(*edit, expected), QString());
    }

    void pasteIsNotFiltered_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        // clang-format off
        QTest::newRow("two separators") << "Edit3" << "1.5.2" << "1.5.2";
        QTest::newRow("letters") << "Edit1" << "abc" << "abc";
        QTest::newRow("sign and exponent") << "Edit2" << "-1e400" << "-1e400";
        QTest::newRow("Chinese") << "Edit3" << "一二" << "一二";
        QTest::newRow("cut at six characters") << "Edit1" << "12345678" << "123456";
        // clang-format on
    }
    void pasteIsNotFiltered() {
        QFETCH(QString, field);
        QFETCH(QString, pasted);
        TEdit* edit = FieldNamed(field);
        prepare(edit, QStringLiteral("9"), kSelectAll);
        PasteInto(edit, pasted);
        QTEST(edit->text(), "after");
    }

    // A single line takes a pasted text up to its first line break, as a
    // spreadsheet cell copies with one: by the menu, by Shift+Insert and by a drop.
    // Line breaks before the first line that holds text are passed over.
    void pasteStopsAtTheFirstLineBreak_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        const std::pair<const char*, const char*> inputs[] = {
            {"decimal field", "Edit3"}, {"strand count", "Edit7"}, {"editable list", "cbb1"}};
        const std::pair<const char*, const char*> cases[] = {
            {"4.7\n", "4.7"},   {"4.7\r\n", "4.7"},      {"1\n2\n3", "1"}, {"\n5", "5"},
            {"\r\n4.7", "4.7"}, {"\n\r\n4.7\n5", "4.7"}, {"\n\r\n", ""}};
        for (const auto& [kind, input] : inputs) {
            for (const auto& [pasted, after] : cases) {
                const QString shown = QString::fromLatin1(pasted).replace('\n', "\\n").replace('\r', "\\r");
                QTest::addRow("%s, %s", kind, qPrintable(shown)) << input << "9" << kSelectAll << pasted << after;
            }
        }
        QTest::newRow("into the middle of a text") << "Edit3"
                                                   << "12" << 1 << "4.7\n5"
                                                   << "14.72";
    }
    void pasteStopsAtTheFirstLineBreak() {
        QFETCH(QString, input);
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(QString, pasted);
        QWidget* control = vorlek->findChild<QWidget*>(input);
        ShowPage(PageOf(control));
        auto* text = qobject_cast<TEdit*>(TextOf(control));
        const auto prepared = [&] {
            text->setFocus(Qt::MouseFocusReason);
            text->setText(before);
            if (caret == kSelectAll) text->selectAll();
            else text->setCursorPosition(caret);
        };
        QStringList results;
        QGuiApplication::clipboard()->setText(pasted);
        prepared();
        PasteFromMenu(text);
        results << text->text();
        prepared();
        QTest::keyClick(text, Qt::Key_Insert, Qt::ShiftModifier);
        results << text->text();
        // A drop replaces no selection: it goes into the text as it is without the selected part.
        text->setText(caret == kSelectAll ? QString() : before);
        text->setCursorPosition(caret == kSelectAll ? 0 : caret);
        QMimeData dropped;
        dropped.setText(pasted);
        QDropEvent drop(QPointF(text->inputMethodQuery(Qt::ImCursorRectangle).toRect().center()), Qt::CopyAction,
                        &dropped, Qt::LeftButton, {});
        text->event(&drop);  // straight to the field: without a drag going on, the application passes no drop on
        results << text->text();
        QFETCH(QString, after);
        QCOMPARE(results, QStringList({after, after, after}));
        ShowPage(vorlek->TabSheet1);
    }

    void programTextIsNotFiltered() {
        vorlek->Edit2->SetText("x-1");
        QCOMPARE(vorlek->Edit2->Text(), std::string("x-1"));
        vorlek->Edit2->SetText("");
        QCOMPARE(vorlek->Edit2->text(), QString());
    }
};

QUENLOR_UI_TEST_MAIN(KeystrokeFilters)
#include "ui_filters.moc"

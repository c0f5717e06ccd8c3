// The decimal filter as the user meets it in the SG3525 page's fields: typed
// characters, control keys, keys without a character, pasted text and the
// maximum length.

#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include "Unit1.h"
#include "harness.h"

namespace {

constexpr int kSelectAll = -1;

// Every field with the decimal filter, on every page.
const char* const kDecimalFields[] = {"Edit3", "Edit1",  "Edit2",  "Edit16", "Edit17",
                                      "Edit6", "Edit10", "Edit11", "Edit13", "Edit14"};

// Puts the field into a state without typing: text, then the caret (or the whole text selected).
void prepare(TEdit* field, const QString& text, int caret) {
    field->setFocus(Qt::MouseFocusReason);
    field->setText(text);
    if (caret == kSelectAll) field->selectAll();
    else field->setCursorPosition(caret);
}

void addFieldRows(const char* name, const QString& before, int caret, const QString& typed, const QString& after) {
    for (const char* field : {"Edit3", "Edit1", "Edit2"})
        QTest::addRow("%s: %s", field, name) << QString::fromLatin1(field) << before << caret << typed << after;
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

class DecimalFilter : public QObject {
    Q_OBJECT

private slots:
    void typedCharacters_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        addFieldRows("digit into empty field", "", 0, "7", "7");
        addFieldRows("separator into empty field refused", "", 0, ".", "");
        addFieldRows("separator before the only digit", "7", 0, ".", ".7");
        addFieldRows("separator over a full selection", "12", kSelectAll, ".", ".");
        addFieldRows("second separator refused over selection", "1.5", kSelectAll, ".", "1.5");
        addFieldRows("digit replaces a full selection", "1.5", kSelectAll, "8", "8");
        addFieldRows("second separator refused anywhere", "1.5", 0, ".", "1.5");
        addFieldRows("sign, exponent, comma, blank refused", "12", 2, "-e, +E", "12");
        addFieldRows("letters refused", "", 0, "abc", "");
        addFieldRows("typing a decimal number", "", 0, "12.50", "12.50");
        addFieldRows("non-ASCII character refused", "1", 1, "中", "1");
        addFieldRows("full-width digit refused", "1", 1, "５", "1");
        addFieldRows("typed text stops at six characters", "", 0, "1234567", "123456");
    }
    void typedCharacters() {
        QFETCH(QString, field);
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(QString, typed);
        TEdit* edit = FieldNamed(field);
        prepare(edit, before, caret);
        TypeCharacters(edit, typed);
        QTEST(edit->text(), "after");
    }

    // Whatever the modifiers, a character that a key would put into the field
    // passes the filter first; a key that types nothing reaches no filter.
    void chordsPassTheFilter_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        for (const Chord& chord : kChords) {
            const int modifiers = int(chord.modifiers);
            // "5-+*/,." typed after the text: the digit and the first point go in, the marks never.
            for (const char* field : kDecimalFields)
                QTest::addRow("%s: %s", field, chord.name) << field << modifiers << "1" << (chord.types ? "15." : "1");
            QTest::addRow("strand count: %s", chord.name) << "Edit7" << modifiers << "1" << (chord.types ? "15" : "1");
            QTest::addRow("capacitor code: %s", chord.name)
                << "Edit21" << modifiers << "1" << (chord.types ? "15" : "1");
            QTest::addRow("second point: %s", chord.name)
                << "Edit3" << modifiers << "1.5" << (chord.types ? "1.55" : "1.5");
            QTest::addRow("into the empty field: %s", chord.name)
                << "Edit3" << modifiers << "" << (chord.types ? "5." : "");
        }
    }
    void chordsPassTheFilter() {
        QFETCH(QString, field);
        QFETCH(int, modifiers);
        QFETCH(QString, before);
        TEdit* edit = FieldNamed(field);
        ShowPage(PageOf(edit));
        prepare(edit, before, int(before.size()));
        for (const TypedKey& typed : kDigitsAndMarks)
            QTest::sendKeyEvent(QTest::Click, edit, typed.key, QString(QLatin1Char(typed.text)),
                                Qt::KeyboardModifiers(modifiers));
        QTEST(edit->text(), "after");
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

    // The "typed" column names the key: Backspace, or Ctrl+H, which types the same character.
    void backspace_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        for (const char* key : {"Backspace", "Ctrl+H"}) {
            const QString how = QString::fromLatin1(key);
            addFieldRows(qPrintable(how + ": refused in the empty field"), "", 0, how, "");
            addFieldRows(qPrintable(how + ": deletes before the caret"), "12", 2, how, "1");
            addFieldRows(qPrintable(how + ": deletes after a separator"), "1.5", 3, how, "1.");
            addFieldRows(qPrintable(how + ": deletes the selection"), "1.5", kSelectAll, how, "");
        }
    }
    void backspace() {
        QFETCH(QString, field);
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(QString, typed);
        TEdit* edit = FieldNamed(field);
        prepare(edit, before, caret);
        if (typed == "Ctrl+H") QTest::keyClick(edit, Qt::Key_H, Qt::ControlModifier);
        else QTest::keyClick(edit, Qt::Key_Backspace);
        QTEST(edit->text(), "after");
    }

    void controlKeysAreSwallowed_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        const int ctrl = Qt::ControlModifier, none = Qt::NoModifier;
        for (const char* field : {"Edit3", "Edit1", "Edit2"}) {
            const QString name = QString::fromLatin1(field);
            QTest::addRow("%s: Ctrl+V", field) << name << int(Qt::Key_V) << ctrl;
            QTest::addRow("%s: Ctrl+A", field) << name << int(Qt::Key_A) << ctrl;
            QTest::addRow("%s: Ctrl+C", field) << name << int(Qt::Key_C) << ctrl;
            QTest::addRow("%s: Ctrl+X", field) << name << int(Qt::Key_X) << ctrl;
            QTest::addRow("%s: Ctrl+Z", field) << name << int(Qt::Key_Z) << ctrl;
            QTest::addRow("%s: Ctrl+Shift+Z", field) << name << int(Qt::Key_Z) << int(ctrl | Qt::ShiftModifier);
            QTest::addRow("%s: Enter", field) << name << int(Qt::Key_Return) << none;
            QTest::addRow("%s: keypad Enter", field) << name << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
            QTest::addRow("%s: Esc", field) << name << int(Qt::Key_Escape) << none;
        }
    }
    void controlKeysAreSwallowed() {
        QFETCH(QString, field);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        TEdit* edit = FieldNamed(field);
        // "12" typed, then "3" with the "2" selected: undo, copy and cut have something to act on.
        prepare(edit, QString(), 0);
        QTest::keyClicks(edit, QStringLiteral("12"));
        edit->setSelection(1, 1);
        QTest::keyClicks(edit, QStringLiteral("3"));
        edit->setSelection(0, 1);
        QGuiApplication::clipboard()->setText(QStringLiteral("99"));

        const auto boxes = BoxesDuring([&] { QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers)); });
        QCOMPARE(boxes.size(), 0u);
        QCOMPARE(edit->text(), QStringLiteral("13"));
        QCOMPARE(edit->selectionStart(), 0);
        QCOMPARE(edit->selectedText(), QStringLiteral("1"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("99"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(edit));
        QCOMPARE(vorlek->Edit4->text(), QString());
    }

    void keysWithoutCharacterReachTheField_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("typedAfter");
        QTest::addColumn<QString>("after");
        // Start: "1.5" with the caret at the end.
        // clang-format off
        QTest::newRow("Delete over a selection") << int(Qt::Key_Delete) << "" << "";
        QTest::newRow("Left then digit") << int(Qt::Key_Left) << "7" << "1.75";
        QTest::newRow("Home then digit") << int(Qt::Key_Home) << "7" << "71.5";
        QTest::newRow("End then digit") << int(Qt::Key_End) << "7" << "1.57";
        // clang-format on
    }
    void keysWithoutCharacterReachTheField() {
        QFETCH(int, key);
        QFETCH(QString, typedAfter);
        prepare(vorlek->Edit3, QStringLiteral("1.5"), 3);
        if (key == Qt::Key_Delete) vorlek->Edit3->selectAll();
        QTest::keyClick(vorlek->Edit3, Qt::Key(key));
        QTest::keyClicks(vorlek->Edit3, typedAfter);
        QTEST(vorlek->Edit3->text(), "after");
    }

    void inputMethodTextPassesTheFilter_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("committed");
        QTest::addColumn<QString>("after");
        // clang-format off
        QTest::newRow("digits and a separator") << "" << "1.5" << "1.5";
        QTest::newRow("letters dropped one by one") << "" << "1a.b5" << "1.5";
        QTest::newRow("separator first into empty field") << "" << ".5" << "5";
        QTest::newRow("Chinese characters dropped") << "2" << "中文" << "2";
        QTest::newRow("second separator dropped") << "2" << "..3" << "2.3";
        // clang-format on
    }
    void inputMethodTextPassesTheFilter() {
        QFETCH(QString, before);
        QFETCH(QString, committed);
        prepare(vorlek->Edit1, before, int(before.size()));
        QInputMethodEvent event;
        event.setCommitString(committed);
        QApplication::sendEvent(vorlek->Edit1, &event);
        QTEST(vorlek->Edit1->text(), "after");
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

QUENLOR_UI_TEST_MAIN(DecimalFilter)
#include "ui_filters.moc"

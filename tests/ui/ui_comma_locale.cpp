// The program in a German locale, whose decimal separator is ",": the filter
// works with the locale's separator, the keys of the decimal point reach it
// as the keyboard gives them, what it types instead goes in, and a page reads
// and writes with it. What the filter types for which key is the core's rule.

#include <QTest>

#include "Unit1.h"
#include "calc/sg3525.h"
#include "core_answers.h"
#include "harness.h"
#include "numtext/numtext.h"
#include "typed_answers.h"

namespace {

constexpr int kAtEnd = -2;
constexpr int kSelectAll = -1;

struct Key {
    Qt::Key key;
    const char* text;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// The decimal keys as X delivers them: the main keyboard's "." and ",", and
// the keypad's decimal key, which gives "." or "," by the keyboard layout.
const Key kDot{Qt::Key_Period, "."};
const Key kComma{Qt::Key_Comma, ","};
const Key kKeypadDot{Qt::Key_Period, ".", Qt::KeypadModifier};
const Key kKeypadComma{Qt::Key_Comma, ",", Qt::KeypadModifier};

Key digit(char which, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    static const char* const kTexts[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    return {Qt::Key(Qt::Key_0 + (which - '0')), kTexts[which - '0'], modifiers};
}

// Presses the keys; after each the field must show what the filter's rule gives.
QString pressed(TEdit* field, const std::vector<Key>& keys) {
    FieldShows expected = Shows(*field);
    for (const Key& key : keys) {
        const QString character = QString::fromLatin1(key.text);
        QTest::sendKeyEvent(QTest::Click, field, key.key, character, key.modifiers);
        expected = AfterTyped(numtext::decimalFilter, expected, character);
        if (const QString differs = NotShown(*field, expected); !differs.isEmpty())
            return QStringLiteral("after \"%1\": %2").arg(character, differs);
    }
    return {};
}

}  // namespace

Q_DECLARE_METATYPE(Key)

class CommaLocale : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(numtext::decimalSeparator(), ','); }

    void decimalKeysTypeTheSeparator_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");
        QTest::addColumn<Key>("key");
        // clang-format off
        QTest::newRow("dot key") << "2" << kAtEnd << kDot;
        QTest::newRow("comma key") << "2" << kAtEnd << kComma;
        QTest::newRow("keypad decimal key giving a dot") << "2" << kAtEnd << kKeypadDot;
        QTest::newRow("keypad decimal key giving a comma") << "2" << kAtEnd << kKeypadComma;
        QTest::newRow("into the empty field") << "" << kAtEnd << kDot;
        QTest::newRow("before the only digit") << "7" << 0 << kDot;
        QTest::newRow("inside the text") << "12" << 1 << kKeypadDot;
        QTest::newRow("over a full selection") << "12" << kSelectAll << kDot;
        QTest::newRow("second separator") << "2,5" << kAtEnd << kDot;
        QTest::newRow("second separator over the first") << "1,5" << kSelectAll << kComma;
        QTest::newRow("after a pasted dot") << "1.5" << kAtEnd << kDot;
        QTest::newRow("not past the maximum length") << "123456" << kAtEnd << kDot;
        QTest::newRow("over a selection at the maximum length") << "123456" << kSelectAll << kComma;
        // clang-format on
    }
    void decimalKeysTypeTheSeparator() {
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(Key, key);
        TEdit* field = vorlek->Edit3;
        field->setFocus(Qt::MouseFocusReason);
        field->setText(before);
        if (caret == kSelectAll) field->selectAll();
        else field->setCursorPosition(caret == kAtEnd ? int(before.size()) : caret);
        const QString differs = pressed(field, {key});
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }

    void pageComputedFromKeys() {
        ResetPage();
        const std::pair<TEdit*, std::vector<Key>> typed[] = {
            {vorlek->Edit3, {digit('2'), kDot, digit('5')}},
            {vorlek->Edit1, {digit('1'), digit('0'), digit('0')}},
            {vorlek->Edit2, {digit('1', Qt::KeypadModifier), kKeypadDot, digit('0', Qt::KeypadModifier)}},
        };
        for (const auto& [field, keys] : typed) {
            QTest::mouseClick(field, Qt::LeftButton);
            const QString differs = pressed(field, keys);
            QVERIFY2(differs.isEmpty(), qPrintable(differs));
        }

        const auto boxes = BoxesDuring([] { QTest::mouseClick(vorlek->Button1, Qt::LeftButton); });
        QCOMPARE(boxes.size(), 0u);
        // Written with the locale's separator, as the calculation writes them with it.
        QVERIFY(vorlek->Edit4->text().contains(u','));
        const std::string rt = Std(vorlek->Edit3->text()), rd = Std(vorlek->Edit1->text()),
                          ct = Std(vorlek->Edit2->text());
        QCOMPARE(ResultsNotShown(calc::sg3525({rt, rd, ct, 1, 0, 1})), QString());
    }
};

QUENLOR_UI_TEST_MAIN(CommaLocale)
#include "ui_comma_locale.moc"

// The program in a German locale, whose decimal separator is ",": the keys of
// the decimal point type ",", and a page reads and writes with it.

#include <QTest>

#include "Unit1.h"
#include "calc/sg3525.h"
#include "core_answers.h"
#include "harness.h"
#include "numtext/numtext.h"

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

void press(TEdit* field, const std::vector<Key>& keys) {
    for (const Key& key : keys)
        QTest::sendKeyEvent(QTest::Click, field, key.key, QString::fromLatin1(key.text), key.modifiers);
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
        QTest::addColumn<QString>("after");
        // clang-format off
        QTest::newRow("dot key") << "2" << kAtEnd << kDot << "2,";
        QTest::newRow("comma key") << "2" << kAtEnd << kComma << "2,";
        QTest::newRow("keypad decimal key giving a dot") << "2" << kAtEnd << kKeypadDot << "2,";
        QTest::newRow("keypad decimal key giving a comma") << "2" << kAtEnd << kKeypadComma << "2,";
        QTest::newRow("into the empty field refused") << "" << kAtEnd << kDot << "";
        QTest::newRow("before the only digit") << "7" << 0 << kDot << ",7";
        QTest::newRow("over a full selection") << "12" << kSelectAll << kDot << ",";
        QTest::newRow("second separator refused") << "2,5" << kAtEnd << kDot << "2,5";
        QTest::newRow("second separator refused over the first") << "1,5" << kSelectAll << kComma << "1,5";
        QTest::newRow("not past the maximum length") << "123456" << kAtEnd << kDot << "123456";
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
        press(field, {key});
        QTEST(field->text(), "after");
    }

    void pageComputedFromKeys() {
        ResetPage();
        QTest::mouseClick(vorlek->Edit3, Qt::LeftButton);
        press(vorlek->Edit3, {digit('2'), kDot, digit('5')});
        QTest::mouseClick(vorlek->Edit1, Qt::LeftButton);
        press(vorlek->Edit1, {digit('1'), digit('0'), digit('0')});
        QTest::mouseClick(vorlek->Edit2, Qt::LeftButton);
        press(vorlek->Edit2, {digit('1', Qt::KeypadModifier), kKeypadDot, digit('0', Qt::KeypadModifier)});
        QCOMPARE(vorlek->Edit3->text(), QStringLiteral("2,5"));
        QCOMPARE(vorlek->Edit2->text(), QStringLiteral("1,0"));

        const auto boxes = BoxesDuring([] { QTest::mouseClick(vorlek->Button1, Qt::LeftButton); });
        QCOMPARE(boxes.size(), 0u);
        // Written with the locale's separator, as the calculation writes them with it.
        QVERIFY(vorlek->Edit4->text().contains(u','));
        QCOMPARE(ResultsNotShown(calc::sg3525({"2,5", "100", "1,0", 1, 0, 1})), QString());
    }
};

QUENLOR_UI_TEST_MAIN(CommaLocale)
#include "ui_comma_locale.moc"

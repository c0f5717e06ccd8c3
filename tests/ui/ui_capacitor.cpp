// The capacitor code page through the real window: the codes of the table,
// the digit filter, both prompts, pasted texts that go to the failure report,
// the read-only sample, the layout and tab order. Results, prompts and
// failures are the calculation's for the same code.

#include <QTest>

#include "Unit1.h"
#include "calc/capacitor.h"
#include "core_answers.h"
#include "harness.h"
#include "typed_answers.h"

namespace {

// The calculation called directly, without the window: the tests take their expected results,
// prompts and failures from here instead of writing them down.
calc::Outcome answer(const QString& code) {
    const std::string text = Std(code);
    return calc::capacitorCode(text);
}

calc::Outcome earlier() { return answer("104"); }

// Puts the results of 104 on the page and checks that they arrived. A test that then provokes a
// prompt or a failure can compare with earlier() to show that the old results were left alone.
void calculateEarlier() {
    TypeInto(vorlek->Edit21, QStringLiteral("104"));
    QCOMPARE(Click(vorlek->btn5).size(), 0u);
    QCOMPARE(ResultsNotShown(earlier()), QString());
}

}  // namespace

class CapacitorPage : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test. The tests focus and click controls of this page, so it has
    // to be in front.
    void initTestCase() { ShowPage(vorlek->ts3); }

    // Positions are relative to each control's parent, so moving a container does not change the
    // numbers of what lies inside it.
    void controlsAsLaidOut() {
        QCOMPARE(vorlek->grp2->geometry(), QRect(7, 16, 227, 134));
        QCOMPARE(vorlek->grp2->title(), QStringLiteral(" 单位换算(数字计数法) "));
        QCOMPARE(vorlek->Edit20->geometry(), QRect(88, 41, 89, 20));
        QCOMPARE(vorlek->Edit21->geometry(), QRect(88, 81, 89, 20));
        // Three characters are a whole code; the filter test's row with a fourth digit depends on
        // this limit.
        QCOMPARE(vorlek->Edit21->maxLength(), 3);
        QCOMPARE(vorlek->pnl2->geometry(), QRect(248, 17, 220, 130));
        QCOMPARE(vorlek->pnl2->Color(), QColor(Qt::white));
        QCOMPARE(vorlek->img7->PictureRect().size(), QSize(198, 65));
        QCOMPARE(vorlek->img7->PictureRect().center(), vorlek->img7->rect().center());
        // The first entry spells out its type, and the bare braces after it are taken as the same
        // type; the first one must keep its std::pair.
        for (const auto& [result, area] : {std::pair{vorlek->Edit22, QRect(151, 168, 100, 20)},
                                           {vorlek->Edit23, QRect(151, 192, 100, 20)},
                                           {vorlek->Edit24, QRect(151, 216, 100, 20)}}) {
            QCOMPARE(result->geometry(), area);
            QVERIFY(result->isReadOnly());
            QCOMPARE(result->Color(), QColor(192, 192, 192));
        }
        QCOMPARE(vorlek->btn5->geometry(), QRect(132, 257, 75, 25));
        QCOMPARE(vorlek->btn5->text(), QStringLiteral("计算"));
        QCOMPARE(vorlek->btn4->geometry(), QRect(260, 257, 90, 25));
        QCOMPARE(vorlek->btn4->text(), QStringLiteral("电容基础知识"));
        for (const auto& [label, text, topLeft] : {std::tuple{vorlek->Label34, "示例值:", QPoint(40, 45)},
                                                   {vorlek->Label35, "输入值:", QPoint(40, 85)},
                                                   {vorlek->Label37, "微法(uf)", QPoint(259, 171)},
                                                   {vorlek->Label36, "结果:", QPoint(112, 195)},
                                                   {vorlek->Label39, "纳法(nf)", QPoint(259, 195)},
                                                   {vorlek->Label38, "皮法(pf)", QPoint(259, 219)}}) {
            // The table holds plain UTF-8 literals, so they are converted before the comparison.
            QCOMPARE(label->text(), QString::fromUtf8(text));
            QCOMPARE(label->pos(), topLeft);
        }
    }

    void tabOrder() {
        // The read-only fields are stops too. The parentheses around the list keep its commas from
        // splitting the macro's arguments.
        QCOMPARE(TabChain(), (QList<QWidget*>{vorlek->Edit20, vorlek->Edit21, vorlek->btn5, vorlek->Edit22,
                                              vorlek->Edit23, vorlek->Edit24, vorlek->btn4}));
    }

    // A fixed sample that nothing reads or changes; it cannot be typed into.
    void sampleIsReadOnly() {
        QCOMPARE(vorlek->Edit20->text(), QStringLiteral("103"));
        QVERIFY(vorlek->Edit20->isReadOnly());
        QCOMPARE(vorlek->Edit20->Color(), QColor(192, 192, 192));
        vorlek->Edit20->setFocus(Qt::TabFocusReason);
        TypeCharacters(vorlek->Edit20, QStringLiteral("5"));
        QTest::keyClick(vorlek->Edit20, Qt::Key_Backspace);
        QCOMPARE(vorlek->Edit20->text(), QStringLiteral("103"));
        // With the input empty and 103 still in the sample, the click has to bring the empty
        // code's prompt: the button does not fall back on the sample.
        TypeInto(vorlek->Edit21, QString());
        const auto boxes = Click(vorlek->btn5);
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].text, PromptText(answer("")));
    }

    void codes_data() {
        QTest::addColumn<QString>("code");
        // The last digits include both ends, 0 and 9. By the usual reading of such codes, 104 is
        // 10 followed by four zeros, 100000 pf. A new row needs only its code, since answer()
        // supplies the results.
        for (const char* code : {"104", "332", "103", "470", "100", "475", "109", "999", "478"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void codes() {
        QFETCH(QString, code);
        TypeInto(vorlek->Edit21, code);
        // Checked before the click, so that a code that did not go in whole is not mistaken for a
        // wrong result.
        QCOMPARE(vorlek->Edit21->text(), code);
        QCOMPARE(Click(vorlek->btn5).size(), 0u);
        QCOMPARE(ResultsNotShown(answer(code)), QString());
    }

    // What goes in is the digit rule's answer; the field holds three characters.
    void digitFilter_data() {
        QTest::addColumn<QString>("typed");
        // clang-format off
        QTest::newRow("digits") << "47";
        QTest::newRow("point and sign") << "4.-7";
        // The Chinese character is three bytes in UTF-8, and the prediction judges it by the first
        // of them.
        QTest::newRow("letters and Chinese") << "a4中7";
        // Here the length limit decides, not only the rule: the prediction has no room left after
        // 123.
        QTest::newRow("a fourth digit") << "1234";
        QTest::newRow("zero first") << "047";
        // clang-format on
    }
    void digitFilter() {
        QFETCH(QString, typed);
        TEdit* code = vorlek->Edit21;
        TypeInto(code, QString());
        // The prediction starts from the live field, so it must be made after the field is emptied
        // and before the real keys are sent.
        const FieldShows expected = AfterTypedText(RuleOfField(code->objectName()), Shows(*code), typed);
        TypeCharacters(code, typed);
        QCOMPARE(NotShown(*code, expected), QString());
    }

    void prompts_data() {
        QTest::addColumn<QString>("code");
        // clang-format off
        QTest::newRow("empty") << "";
        QTest::newRow("one digit") << "1";
        QTest::newRow("two digits") << "10";
        QTest::newRow("leading zero") << "047";
        QTest::newRow("all zero") << "000";
        // clang-format on
    }
    void prompts() {
        QFETCH(QString, code);
        calculateEarlier();
        TypeInto(vorlek->Edit21, code);
        const auto boxes = Click(vorlek->btn5);
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].caption, QStringLiteral("消息"));
        QCOMPARE(boxes[0].icon, QMessageBox::Warning);
        const calc::Outcome expected = answer(code);
        // Must come before the lines that read the stop: a failed check leaves the test here, so
        // an empty one is not dereferenced below.
        QVERIFY(expected.stop);
        QCOMPARE(boxes[0].text, PromptText(expected));
        QCOMPARE(boxes[0].buttons, QStringList{QStringLiteral("OK")});
        // The focus may come back only after the box has closed and events have run, so this waits
        // for it instead of looking once.
        QTRY_COMPARE(QApplication::focusWidget(),
                     static_cast<QWidget*>(FieldNamed(QString::fromStdString(expected.stop->focus))));
        // The whole code is selected, so the next typed digit replaces it. For the empty row both
        // sides are empty.
        QCOMPARE(vorlek->Edit21->selectedText(), code);
        QCOMPARE(ResultsNotShown(earlier()), QString());
    }

    void pastedTextsGoToTheReport_data() {
        QTest::addColumn<QString>("code");
        // clang-format off
        QTest::newRow("letter first") << "x12";
        QTest::newRow("letter second") << "1a3";
        QTest::newRow("letter third") << "12z";
        QTest::newRow("blank inside") << "1 2";
        QTest::newRow("sign first") << "+12";
        QTest::newRow("Chinese characters") << "一二三";
        // clang-format on
    }
    void pastedTextsGoToTheReport() {
        QFETCH(QString, code);
        calculateEarlier();
        // Pasted and not typed, because the digit filter judges typed keys and would keep these
        // characters out.
        PasteInto(vorlek->Edit21, code);
        const auto boxes = Click(vorlek->btn5);
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].caption, QStringLiteral("Quenlor V1.2"));
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        // Runs the same calculation outside the window to learn its failure text. The check for an
        // empty report makes sure that it did fail, so that two empty texts cannot pass as equal.
        const QString report = ReportedFailure([&] { answer(code); });
        QVERIFY(!report.isEmpty());
        QCOMPARE(boxes[0].text, report);
        QCOMPARE(ResultsNotShown(earlier()), QString());
        // The pasted text stays in the field, to be corrected there.
        QCOMPARE(vorlek->Edit21->text(), code);
    }

    // After a calculation, a short code stops at its prompt and leaves the results.
    void shortCodeAfterAResult() {
        calculateEarlier();
        // Two characters are one short of a code; the wording of the prompt is checked in
        // prompts(), here only that one box came.
        TypeInto(vorlek->Edit21, QStringLiteral("47"));
        QCOMPARE(Click(vorlek->btn5).size(), 1u);
        QCOMPARE(ResultsNotShown(earlier()), QString());
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after the class.
QUENLOR_UI_TEST_MAIN(CapacitorPage)
#include "ui_capacitor.moc"

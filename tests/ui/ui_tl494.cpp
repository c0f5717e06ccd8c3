// The TL494 page through the real window: examples typed and chosen, typed
// unit selectors, prompts, the failure report, reset and tab order. Results,
// prompts and failures are the calculation's for the same inputs.

#include <QTest>

#include "Unit1.h"
#include "calc/tl494.h"
#include "core_answers.h"
#include "harness.h"

namespace {

// Equal to what ItemIndex() returns when no entry is chosen. workedExamples() compares the two
// directly, so the value must stay -1.
constexpr int kTyped = -1;  // the selector's text typed over: no entry chosen

// As the calculation's input wants them, both texts come first and then both units.
calc::Outcome answer(const QString& rt, int rtUnit, const QString& ct, int ctUnit) {
    const std::string rtText = Std(rt), ctText = Std(ct);
    return calc::tl494({rtText, ctText, rtUnit, ctUnit});
}

// Results of an earlier calculation, which a stopped one must leave in place.
calc::Outcome earlier() { return answer("10", 1, "1", 1); }

// Typing "x" matches no entry and leaves the index at -1. Text that begins an entry would choose
// it instead, as "皮" does in aUnitChangeAloneChangesNothing().
void chooseUnit(TComboBox* selector, int unit) {
    if (unit == kTyped) TypeIntoList(selector, QStringLiteral("x"));
    else ChooseFromList(selector, unit);
}

void enter(const QString& rt, int rtUnit, const QString& ct, int ctUnit) {
    TypeInto(vorlek->Edit16, rt);
    chooseUnit(vorlek->cbb1, rtUnit);
    TypeInto(vorlek->Edit17, ct);
    chooseUnit(vorlek->cbb2, ctUnit);
}

// A failing QCOMPARE returns from this helper alone, but the failure is still recorded against the
// running test.
void reset() { QCOMPARE(Click(vorlek->btn2).size(), 0u); }

}  // namespace

// initTestCase() brings the page to the front once, and init() then clears it through its own
// reset button before every row. Tests drive the page by keys and clicks and take their expected
// results, prompts and failure texts from answer(). Those that expect a calculation to stop first
// run a good one with the inputs of earlier(), so that they can tell results left in place from
// results cleared or half written.
class Tl494Page : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all tests and before the first init(), which already has to click a button
    // on this page.
    void initTestCase() { ShowPage(vorlek->ts1); }
    void init() { reset(); }

    void controlsAsLaidOut() {
        QCOMPARE(vorlek->grp1->geometry(), QRect(7, 13, 227, 134));
        QCOMPARE(vorlek->grp1->title(), QStringLiteral(" 参数 "));
        QCOMPARE(vorlek->pnl1->geometry(), QRect(248, 17, 220, 130));
        QCOMPARE(vorlek->pnl1->backgroundRole(), QPalette::Light);
        QCOMPARE(vorlek->pnl1Picture->PictureRect().size(), QSize(112, 43));
        // Compares centres inside the same control, so the picture may not be drawn off to one
        // side of it.
        QCOMPARE(vorlek->pnl1Picture->PictureRect().center(), vorlek->pnl1Picture->rect().center());
        // The first element spells out the tuple type; the braced one after it is converted to
        // that type. The loop variables refer to the list's copies, which live until the loop
        // ends.
        for (const auto& [edit, area, maxLength] :
             {std::tuple{vorlek->Edit16, QRect(65, 38, 84, 20), 6}, {vorlek->Edit17, QRect(65, 78, 84, 20), 6}}) {
            QCOMPARE(edit->geometry(), area);
            QCOMPARE(edit->maxLength(), maxLength);
        }
        for (const auto& [result, area] :
             {std::pair{vorlek->Edit18, QRect(186, 176, 150, 20)}, {vorlek->Edit19, QRect(186, 208, 150, 20)}}) {
            QCOMPARE(result->geometry(), area);
            QVERIFY(result->isReadOnly());
            // The result fields are read-only and carry a grey background that marks them off from
            // the inputs.
            QCOMPARE(result->Color(), QColor(192, 192, 192));
        }
        QCOMPARE(vorlek->cbb1->geometry(), QRect(156, 38, 60, 20));
        QCOMPARE(vorlek->cbb2->geometry(), QRect(156, 78, 60, 20));
        QVERIFY(vorlek->cbb1->isEditable() && vorlek->cbb2->isEditable());
        QCOMPARE(vorlek->btn1->geometry(), QRect(132, 257, 75, 25));
        QCOMPARE(vorlek->btn1->text(), QStringLiteral("计算"));
        QCOMPARE(vorlek->btn2->geometry(), QRect(260, 257, 75, 25));
        QCOMPARE(vorlek->btn2->text(), QStringLiteral("重填"));
        // Labels are sized to their texts, left of their fields; the results'
        // labels keep their right edges (ui_fonts), the inputs' their left.
        for (const auto& [label, text, topLeft] :
             {std::tuple{vorlek->Label16, "RT电阻:", QPoint(16, 42)}, {vorlek->Label17, "CT电容:", QPoint(16, 82)}}) {
            QCOMPARE(label->text(), QString::fromUtf8(text));
            QCOMPARE(label->pos(), topLeft);
            // A label that sizes itself to its text has exactly the size it hints at; a fixed size
            // would differ as soon as the text or font did.
            QCOMPARE(label->size(), label->sizeHint());
        }
        QCOMPARE(vorlek->Label18->text(), QStringLiteral("RC频率(KHZ):"));
        QCOMPARE(vorlek->Label19->text(), QStringLiteral("输出频率(KHZ):"));
    }

    void tabOrder() {
        // The order is not the one seen on the page: both input fields come before both selectors,
        // and the read-only results can still be reached, after the buttons.
        QCOMPARE(TabChain(), (QList<QWidget*>{vorlek->Edit16, vorlek->Edit17, vorlek->cbb1, vorlek->cbb2, vorlek->btn1,
                                              vorlek->btn2, vorlek->Edit18, vorlek->Edit19}));
    }

    void workedExamples_data() {
        QTest::addColumn<QString>("rt");
        QTest::addColumn<int>("rtUnit");
        QTest::addColumn<QString>("ct");
        QTest::addColumn<int>("ctUnit");
        // Units: 0 欧 / 1 千欧 / 2 兆欧; 0 微法 / 1 纳法 / 2 皮法.
        // clang-format off
        QTest::newRow("10k 1n") << "10" << 1 << "1" << 1;
        QTest::newRow("4.7k 2.2n") << "4.7" << 1 << "2.2" << 1;
        QTest::newRow("100k 470p") << "100" << 1 << "470" << 2;
        // 0.01 微法 is 10 纳法; the row covers the first entry of the capacitor list.
        QTest::newRow("1k 0.01u") << "1" << 1 << "0.01" << 0;
        // A selector without a chosen entry is no error. The page must hand on -1 as it stands,
        // and what comes of it is decided by the calculation.
        QTest::newRow("4.7, no RT entry chosen") << "4.7" << kTyped << "1" << 1;
        QTest::newRow("typed CT unit") << "10" << 1 << "1000" << kTyped;
        QTest::newRow("1M 1u") << "1" << 2 << "1" << 0;
        QTest::newRow("RT in ohms") << "3" << 0 << "2" << 1;
        QTest::newRow("largest typed") << "999999" << 2 << "999999" << 0;
        // clang-format on
    }
    void workedExamples() {
        QFETCH(QString, rt);
        QFETCH(int, rtUnit);
        QFETCH(QString, ct);
        QFETCH(int, ctUnit);
        enter(rt, rtUnit, ct, ctUnit);
        // For the typed rows this confirms that the index really is -1, so that they do not
        // quietly test a chosen unit.
        QCOMPARE(vorlek->cbb1->ItemIndex(), rtUnit);
        QCOMPARE(vorlek->cbb2->ItemIndex(), ctUnit);
        QCOMPARE(Click(vorlek->btn1).size(), 0u);
        QCOMPARE(ResultsNotShown(answer(rt, rtUnit, ct, ctUnit)), QString());
    }

    void missingInputPrompts_data() {
        QTest::addColumn<QString>("rt");
        QTest::addColumn<QString>("ct");
        QTest::addColumn<QString>("focus");
        // Each row closes the box in another way, so the focus and the kept results are checked
        // after Enter, Esc and a click.
        QTest::addColumn<int>("close");
        // clang-format off
        QTest::newRow("both empty") << "" << "" << "Edit16" << int(CloseBy::Enter);
        QTest::newRow("RT empty") << "" << "1" << "Edit16" << int(CloseBy::Escape);
        QTest::newRow("CT empty") << "10" << "" << "Edit17" << int(CloseBy::Click);
        // clang-format on
    }
    void missingInputPrompts() {
        QFETCH(QString, rt);
        QFETCH(QString, ct);
        QFETCH(QString, focus);
        QFETCH(int, close);
        // A complete calculation first, so that the result fields hold values which the stopped
        // one could wrongly clear. Its units also stay chosen, which is why the expected prompt
        // below uses 1 and 1.
        enter("10", 1, "1", 1);
        Click(vorlek->btn1);
        TypeInto(vorlek->Edit16, rt);
        TypeInto(vorlek->Edit17, ct);
        const auto boxes = Click(vorlek->btn1, CloseBy(close));
        // The count is checked before boxes[0] is read; with no box the test ends here and does
        // not index an empty list.
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].caption, QStringLiteral("消息"));
        QCOMPARE(boxes[0].icon, QMessageBox::Warning);
        QCOMPARE(boxes[0].text, PromptText(answer(rt, 1, ct, 1)));
        QCOMPARE(boxes[0].buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(boxes[0].owner, static_cast<QWidget*>(vorlek));
        auto* focused = vorlek->findChild<TEdit*>(focus);
        // The focus must land in the field to be filled in, not return to the button that was
        // pressed. It is polled because it moves after the box has closed.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(focused));
        QCOMPARE(ResultsNotShown(earlier()), QString());
    }

    // Unlike an empty field, these inputs end in the failure report: an error icon, the program's
    // name as caption, and the focus left where it was.
    void failuresGoToTheReport_data() {
        QTest::addColumn<QString>("rt");
        QTest::addColumn<int>("rtUnit");
        QTest::addColumn<QString>("ct");
        // clang-format off
        QTest::newRow("RT zero") << "0" << 1 << "1";
        QTest::newRow("RT zero point zero") << "0.0" << 1 << "1";
        QTest::newRow("CT zero") << "10" << 1 << "0";
        QTest::newRow("RT unreadable") << "1.5.2" << 1 << "1";
        QTest::newRow("RT quoted first") << "abc" << 1 << "x";
        // The comma is not the decimal separator here, so "1,5" is not a number.
        QTest::newRow("CT unreadable") << "10" << 1 << "1,5";
        QTest::newRow("beyond double range") << "1e400" << 1 << "1";
        // The number itself fits a double, whose limit is about 1.8e308, but 1e305 兆欧 is 1e311
        // ohms, which does not. The row above exceeds the limit before any unit is applied.
        QTest::newRow("scaled beyond double range") << "1e305" << 2 << "1";
        // clang-format on
    }
    void failuresGoToTheReport() {
        QFETCH(QString, rt);
        QFETCH(int, rtUnit);
        QFETCH(QString, ct);
        enter("10", 1, "1", 1);
        Click(vorlek->btn1);
        PasteInto(vorlek->Edit16, rt);
        ChooseFromList(vorlek->cbb1, rtUnit);
        PasteInto(vorlek->Edit17, ct);
        // The button gets the focus and is pressed by key, so that the check after the box can
        // tell whether the focus came back to it.
        vorlek->btn1->setFocus(Qt::TabFocusReason);
        const auto boxes = BoxesDuring([] { QTest::keyClick(vorlek->btn1, Qt::Key_Space); });
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].caption, QStringLiteral("Quenlor V1.2"));
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        // Runs the same calculation outside the page to obtain the text its failure is reported
        // with. The check that follows keeps two empty texts from passing as equal.
        const QString report = ReportedFailure([&] { answer(rt, rtUnit, ct, 1); });
        QVERIFY(!report.isEmpty());
        QCOMPARE(boxes[0].text, report);
        // The report blocks every window of the program, not just the one that owns it.
        QCOMPARE(boxes[0].modality, Qt::ApplicationModal);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(vorlek->btn1));
        QCOMPARE(ResultsNotShown(earlier()), QString());

        // The page runs on: the next calculation starts afresh.
        enter("4.7", 1, "2.2", 1);
        // The same page is used again without a reset, so anything the failure left behind would
        // show as a box or as wrong results.
        QCOMPARE(Click(vorlek->btn1).size(), 0u);
        QCOMPARE(ResultsNotShown(answer("4.7", 1, "2.2", 1)), QString());
    }

    void pastedNegativeValueGivesNegativeFrequencies() {
        enter("", 1, "1", 1);
        PasteInto(vorlek->Edit16, QStringLiteral("-10"));
        QCOMPARE(Click(vorlek->btn1).size(), 0u);
        // Looks at the shown text itself, so a sign lost both on the page and in the comparison
        // would still be noticed.
        QVERIFY(vorlek->Edit18->text().startsWith(u'-'));
        QCOMPARE(ResultsNotShown(answer("-10", 1, "1", 1)), QString());
    }

    void aUnitChangeAloneChangesNothing() {
        enter("10", 1, "1", 1);
        Click(vorlek->btn1);
        ChooseFromList(vorlek->cbb1, 2);
        // One character is enough: it begins 皮法, so the selector takes entry 2. Both units now
        // differ from those calculated with, yet the results of 10 千欧 and 1 纳法 must remain.
        TypeIntoList(vorlek->cbb2, QStringLiteral("皮"));
        QCOMPARE(vorlek->cbb2->ItemIndex(), 2);
        QCOMPARE(ResultsNotShown(earlier()), QString());
    }

    void resetRestoresTheOpeningState() {
        // Both selectors start with foreign text and no entry, the state furthest from the opening
        // one.
        enter("10", kTyped, "1", kTyped);
        Click(vorlek->btn1);
        // The calculation went through without chosen units, so there are results for the reset to
        // clear.
        QVERIFY(!vorlek->Edit18->text().isEmpty());
        vorlek->Edit17->setFocus(Qt::TabFocusReason);
        QCOMPARE(Click(vorlek->btn2).size(), 0u);
        for (TEdit* field : {vorlek->Edit16, vorlek->Edit17, vorlek->Edit18, vorlek->Edit19})
            QCOMPARE(field->text(), QString());
        QCOMPARE(vorlek->cbb1->ItemIndex(), 1);
        // The index alone would not show a leftover "x" in the editable text, so the text is
        // compared with the entry's own.
        QCOMPARE(vorlek->cbb1->currentText(), vorlek->cbb1->itemText(1));
        QCOMPARE(vorlek->cbb2->ItemIndex(), 1);
        QCOMPARE(vorlek->cbb2->currentText(), vorlek->cbb2->itemText(1));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(vorlek->btn2));
        const auto afterReset = Click(vorlek->btn1);
        QCOMPARE(afterReset.size(), 1u);
        // The units are given as 1 and 1 because the reset has just chosen those entries again.
        QCOMPARE(afterReset[0].text, PromptText(answer("", 1, "", 1)));
    }
};

QUENLOR_UI_TEST_MAIN(Tl494Page)
#include "ui_tl494.moc"

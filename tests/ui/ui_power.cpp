// The power page through the real window: both groups compute alike, each
// with its prompts, its failure report and its own reset; the layout and tab
// order. Results, prompts and failures are the calculation's for the same inputs.

#include <QTest>

#include "Unit1.h"
#include "calc/power.h"
#include "core_answers.h"
#include "harness.h"

namespace {

// One group of the page, as the user meets it.
struct Group {
    // The pointers are borrowed from the main window; copying or dropping a group leaves the
    // widgets alone.
    TEdit* voltage;
    TEdit* resistance;
    TEdit* power;
    TButton* calculate;
    TButton* reset;
};

// Any name but "upper" gives the lower group, so a misspelled name would quietly test that one.
// The button numbers follow no pattern between the groups.
Group group(const QString& name) {
    if (name == "upper") return {vorlek->Edit10, vorlek->Edit11, vorlek->Edit12, vorlek->Button7, vorlek->Button8};
    return {vorlek->Edit13, vorlek->Edit14, vorlek->Edit15, vorlek->Button3, vorlek->Button9};
}

const QStringList kGroups{"upper", "lower"};

// Asks the calculation directly, without the window, for what the page should show. For unreadable
// texts it is called inside ReportedFailure, which turns the failure into the expected report.
calc::Outcome answer(const QString& which, const QString& voltage, const QString& resistance) {
    const std::string u = Std(voltage), r = Std(resistance);
    return calc::power(which == "upper" ? calc::kFindPowerGroup : calc::kSecondPowerGroup, u, r);
}

// The known result that later steps must leave alone: 220 V across 1936 Ω is 220 × 220 / 1936 = 25
// W.
calc::Outcome earlier(const QString& which) { return answer(which, "220", "1936"); }

// Fills a group and proves its result is shown, so that a later check for "unchanged" compares
// against a real value and not an empty field. A QCOMPARE failing here returns from this helper
// alone: the failure is recorded, but the calling test goes on.
void calculateEarlier(const QString& which) {
    const Group g = group(which);
    TypeInto(g.voltage, QStringLiteral("220"));
    TypeInto(g.resistance, QStringLiteral("1936"));
    QCOMPARE(Click(g.calculate).size(), 0u);
    QCOMPARE(ResultsNotShown(earlier(which)), QString());
}

}  // namespace

class PowerPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ShowPage(vorlek->TabSheet3); }
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // the texts of the one before.
    void init() {
        Click(vorlek->Button8);
        Click(vorlek->Button9);
    }

    void controlsAsLaidOut() {
        QCOMPARE(vorlek->GroupBox2->geometry(), QRect(7, 13, 282, 124));
        QCOMPARE(vorlek->GroupBox2->title(), QStringLiteral(" 求功率： "));
        QCOMPARE(vorlek->GroupBox4->geometry(), QRect(7, 157, 282, 124));
        QCOMPARE(vorlek->GroupBox4->title(), QStringLiteral(" 计算2 "));
        for (const QString& name : kGroups) {
            const Group g = group(name);
            // Geometry is relative to the parent widget, which lets both groups share one set of
            // numbers although the boxes stand 144 pixels apart.
            QCOMPARE(g.voltage->geometry(), QRect(65, 24, 121, 20));
            // Seven characters admit 9999999, the largest voltage among the worked examples; the
            // resistance takes one character fewer.
            QCOMPARE(g.voltage->maxLength(), 7);
            QCOMPARE(g.resistance->geometry(), QRect(65, 56, 121, 20));
            QCOMPARE(g.resistance->maxLength(), 6);
            QCOMPARE(g.power->geometry(), QRect(65, 88, 121, 20));
            QVERIFY(g.power->isReadOnly());
            QCOMPARE(g.power->Color(), QColor(192, 192, 192));
            QCOMPARE(g.calculate->geometry(), QRect(210, 32, 51, 25));
            QCOMPARE(g.calculate->text(), QStringLiteral("计算"));
            QCOMPARE(g.reset->geometry(), QRect(210, 72, 51, 25));
            QCOMPARE(g.reset->text(), QStringLiteral("重填"));
        }
        // The panel ends level with the lower group: 17 + 264 and 157 + 124 both give 281.
        QCOMPARE(vorlek->Panel2->geometry(), QRect(304, 17, 164, 264));
        QCOMPARE(vorlek->Panel2->Color(), QColor(Qt::white));
        QCOMPARE(vorlek->Image2->PictureRect().size(), QSize(109, 183));
        // Tested by its centre, so the picture must stay in the middle of Image2 whatever size
        // that control has.
        QCOMPARE(vorlek->Image2->PictureRect().center(), vorlek->Image2->rect().center());
        // Listed one by one because the labels of the two groups differ by up to three pixels, as
        // with 29 against 26 for the voltage.
        for (const auto& [label, text, topLeft] : {std::tuple{vorlek->Label10, "电压(V)：", QPoint(12, 29)},
                                                   {vorlek->Label11, "电阻(Ω)：", QPoint(6, 60)},
                                                   {vorlek->Label12, "功率(W)：", QPoint(11, 91)},
                                                   {vorlek->Label13, "电压(V)：", QPoint(11, 26)},
                                                   {vorlek->Label14, "电阻(Ω)：", QPoint(5, 58)},
                                                   {vorlek->Label15, "功率(W)：", QPoint(11, 90)}}) {
            QCOMPARE(label->text(), QString::fromUtf8(text));
            QCOMPARE(label->pos(), topLeft);
        }
    }

    // Set on their own, these two look exactly like their neighbours.
    void ownFontLooksLikeThePages() {
        // WA_SetFont is set when a widget is given a font of its own. Without these two checks the
        // comparisons below could pass through plain inheritance from the page.
        QVERIFY(vorlek->Label12->testAttribute(Qt::WA_SetFont));
        QVERIFY(vorlek->Edit12->testAttribute(Qt::WA_SetFont));
        QCOMPARE(vorlek->Label12->font(), vorlek->Label15->font());
        QCOMPARE(vorlek->Edit12->font(), vorlek->Edit15->font());
        // The comparisons above show equality alone; this pins the actual size.
        QCOMPARE(vorlek->Label12->font().pixelSize(), 12);
    }

    void tabOrder() {
        // Comparing the whole list checks order and completeness together. The read-only result
        // fields are stops as well, between the resistance and the Calculate button.
        QCOMPARE(TabChain(),
                 (QList<QWidget*>{vorlek->Edit10, vorlek->Edit11, vorlek->Edit12, vorlek->Button7, vorlek->Button8,
                                  vorlek->Edit13, vorlek->Edit14, vorlek->Edit15, vorlek->Button3, vorlek->Button9}));
    }

    void workedExamples_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("voltage");
        QTest::addColumn<QString>("resistance");
        for (const QString& which : kGroups) {
            const auto row = [&](const char* name, const char* u, const char* r) {
                QTest::addRow("%s: %s", qPrintable(which), name) << which << u << r;
            };
            // The first three rows give round powers: 48400 divided by 1936, 484 and 48.4 is 25,
            // 100 and 1000 W.
            row("220 V 1936 R", "220", "1936");
            row("220 V 484 R", "220", "484");
            row("220 V 48.4 R", "220", "48.4");
            row("12 V 4.7 R", "12", "4.7");
            row("36 V 2 R", "36", "2");
            row("3.3 V 1000 R", "3.3", "1000");
            // Fills the voltage field to its limit; the square, 99999980000001, is the longest
            // whole number these rows produce.
            row("seven-digit voltage", "9999999", "1");
        }
    }
    void workedExamples() {
        QFETCH(QString, which);
        QFETCH(QString, voltage);
        QFETCH(QString, resistance);
        const Group g = group(which);
        TypeInto(g.voltage, voltage);
        TypeInto(g.resistance, resistance);
        // Catches a character the field refused or cut off before it can pass for a calculation
        // error.
        QCOMPARE(g.voltage->text(), voltage);
        QCOMPARE(Click(g.calculate).size(), 0u);
        QCOMPARE(ResultsNotShown(answer(which, voltage, resistance)), QString());
    }

    void prompts_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("voltage");
        QTest::addColumn<QString>("resistance");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("focus");  // "voltage" or "resistance"
        const int warning = QMessageBox::Warning, error = QMessageBox::Critical;
        for (const QString& which : kGroups) {
            const auto row = [&](const char* name, const char* u, const char* r, const char* caption, int icon,
                                 const char* focus) {
                QTest::addRow("%s: %s", qPrintable(which), name) << which << u << r << caption << icon << focus;
            };
            // With both fields empty a single prompt comes, for the voltage, since that is looked
            // at first.
            row("both empty", "", "", "消息", warning, "voltage");
            row("voltage empty, resistance zero", "", "0", "消息", warning, "voltage");
            // The voltage is judged completely before the resistance: its zero is reported
            // although the other field is empty. A missing value brings a warning, a zero an
            // error.
            row("voltage zero, resistance empty", "0", "", "错误", error, "voltage");
            // Zero is recognised by value and not by spelling, so "0.0" counts like "0"; the last
            // row shows the same for the resistance.
            row("voltage 0.0", "0.0", "5", "错误", error, "voltage");
            row("resistance empty", "12", "", "消息", warning, "resistance");
            row("short circuit", "12", "0", "错误", error, "resistance");
            row("short circuit by 0.00", "12", "0.00", "错误", error, "resistance");
        }
    }
    void prompts() {
        QFETCH(QString, which);
        QFETCH(QString, voltage);
        QFETCH(QString, resistance);
        QFETCH(QString, focus);
        const Group g = group(which);
        // Leaves 25 W on show, so that the last check can tell that a refused input did not touch
        // the result.
        calculateEarlier(which);
        TypeInto(g.voltage, voltage);
        TypeInto(g.resistance, resistance);
        const auto boxes = Click(g.calculate);
        QCOMPARE(boxes.size(), 1u);
        // QTEST compares with the named column of the current row, which is why caption and icon
        // are not fetched above.
        QTEST(boxes[0].caption, "caption");
        QTEST(int(boxes[0].icon), "icon");
        QCOMPARE(boxes[0].text, PromptText(answer(which, voltage, resistance)));
        QCOMPARE(boxes[0].buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(boxes[0].owner, static_cast<QWidget*>(vorlek));
        TEdit* focused = focus == "voltage" ? g.voltage : g.resistance;
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(focused));
        // The whole text is selected, so typing replaces the refused value. For an empty field
        // both sides are empty.
        QCOMPARE(focused->selectedText(), focused->text());
        QCOMPARE(ResultsNotShown(earlier(which)), QString());
    }

    void pastedTextsGoToTheReport_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("voltage");
        QTest::addColumn<QString>("resistance");
        for (const QString& which : kGroups) {
            const auto row = [&](const char* name, const char* u, const char* r) {
                QTest::addRow("%s: %s", qPrintable(which), name) << which << u << r;
            };
            row("voltage unreadable", "1.2.3", "5");
            row("resistance unreadable", "12", "abc");
            // Well formed as a number, but above the largest double, about 1.8e308; the two rows
            // before it cannot be read as numbers.
            row("voltage beyond double range", "1e400", "1");
        }
    }
    void pastedTextsGoToTheReport() {
        QFETCH(QString, which);
        QFETCH(QString, voltage);
        QFETCH(QString, resistance);
        const Group g = group(which);
        calculateEarlier(which);
        PasteInto(g.voltage, voltage);
        PasteInto(g.resistance, resistance);
        const auto boxes = Click(g.calculate);
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].caption, QStringLiteral("Quenlor V1.2"));
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        // The same texts are run through the calculation to obtain the report. The check that
        // follows keeps two empty texts from passing as a match.
        const QString report = ReportedFailure([&] { answer(which, voltage, resistance); });
        QVERIFY(!report.isEmpty());
        QCOMPARE(boxes[0].text, report);
        QCOMPARE(ResultsNotShown(earlier(which)), QString());
    }

    void pastedValues() {
        const Group g = group("upper");
        // Pasted negative values are calculated, not refused. Squaring drops the sign of the
        // voltage, so -12 V at 4.7 Ω gives the same 30.6 W or so as 12 V.
        PasteInto(g.voltage, QStringLiteral("-12"));
        PasteInto(g.resistance, QStringLiteral("4.7"));
        Click(g.calculate);
        QCOMPARE(ResultsNotShown(answer("upper", "-12", "4.7")), QString());
        // The voltage is still -12 here; 144 / -4.7 is about -30.6, so the sign of the resistance
        // reaches the result.
        PasteInto(g.resistance, QStringLiteral("-4.7"));
        Click(g.calculate);
        QVERIFY(g.power->text().startsWith(u'-'));
        QCOMPARE(ResultsNotShown(answer("upper", "-12", "-4.7")), QString());
        // An exponent gets a value past seven digits in four characters: 1e10 squared over 1 is
        // 1e20.
        PasteInto(g.voltage, QStringLiteral("1e10"));
        PasteInto(g.resistance, QStringLiteral("1"));
        Click(g.calculate);
        QCOMPARE(ResultsNotShown(answer("upper", "1e10", "1")), QString());
    }

    // Each group's reset leaves the other group alone, and moves no focus.
    void resetsAreIndependent_data() {
        QTest::addColumn<QString>("which");
        // clang-format off
        QTest::newRow("upper") << "upper";
        QTest::newRow("lower") << "lower";
        // clang-format on
    }
    void resetsAreIndependent() {
        QFETCH(QString, which);
        const QString otherName = which == "upper" ? "lower" : "upper";
        const Group reset = group(which), other = group(otherName);
        calculateEarlier(which);
        calculateEarlier(otherName);
        // The focus starts in a field of the group, so the last check can tell whether the reset
        // sends it back there.
        reset.voltage->setFocus(Qt::TabFocusReason);
        QCOMPARE(Click(reset.reset).size(), 0u);
        for (TEdit* field : {reset.voltage, reset.resistance, reset.power}) QCOMPARE(field->text(), QString());
        QCOMPARE(other.voltage->text(), QStringLiteral("220"));
        QCOMPARE(other.resistance->text(), QStringLiteral("1936"));
        QCOMPARE(ResultsNotShown(earlier(otherName)), QString());
        // The click itself gives the button the focus, and the reset must leave it there.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(reset.reset));
    }

    // Each group's Calculate writes its own result only.
    void calculationsAreIndependent() {
        // The lower group holds 25 W while the upper one gets about 30.6 W, so a result written to
        // the wrong field would show.
        calculateEarlier("lower");
        TypeInto(vorlek->Edit10, QStringLiteral("12"));
        TypeInto(vorlek->Edit11, QStringLiteral("4.7"));
        Click(vorlek->Button7);
        QCOMPARE(ResultsNotShown(answer("upper", "12", "4.7")), QString());
        QCOMPARE(ResultsNotShown(earlier("lower")), QString());
    }
};

QUENLOR_UI_TEST_MAIN(PowerPage)
#include "ui_power.moc"

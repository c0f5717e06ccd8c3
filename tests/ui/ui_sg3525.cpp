// The SG3525 page: examples typed and clicked, reset, and which keys calculate.
// The results are the calculation's for the same inputs; its own tests hold the values.

#include <QTest>

#include "Unit1.h"
#include "calc/sg3525.h"
#include "core_answers.h"
#include "harness.h"
#include "numtext/numtext.h"

namespace {

// The page's answer for texts and unit positions as the page reads them.
calc::Outcome answer(const QString& rt, int rtUnit, const QString& rd, int rdUnit, const QString& ct, int ctUnit) {
    // The initializer takes the three texts first and then the three units, each group in the
    // order RT, RD, CT, whereas this function's parameters pair each text with its unit.
    const std::string rtText = Std(rt), rdText = Std(rd), ctText = Std(ct);
    return calc::sg3525({rtText, rdText, ctText, rtUnit, rdUnit, ctUnit});
}

// Units 1, 0 and 1 are the entries a reset leaves chosen, so this is the prompt for a page nobody
// has filled in.
QString noRtPrompt() { return PromptText(answer("", 1, "", 0, "", 1)); }

}  // namespace

// Each test fills the page through enter() or by pasting, presses a button inside BoxesDuring,
// which collects the message boxes that appear, and compares the page with answer() for the same
// texts and units. Expected results are therefore computed and not written down here, so a change
// in the calculation's numbers does not break these tests, but a field or unit handed over wrongly
// does.
class Sg3525Page : public QObject {
    Q_OBJECT

    void enter(const QString& rt, int rtUnit, const QString& rd, int rdUnit, const QString& ct, int ctUnit) {
        // The control numbers do not follow the parameter order: RT is Edit3 with ComboBox3, RD is
        // Edit1 with ComboBox1, and CT is Edit2 with ComboBox2.
        TypeInto(vorlek->Edit3, rt);
        ChooseWithKeys(vorlek->ComboBox3, rtUnit);
        TypeInto(vorlek->Edit1, rd);
        ChooseWithKeys(vorlek->ComboBox1, rdUnit);
        TypeInto(vorlek->Edit2, ct);
        ChooseWithKeys(vorlek->ComboBox2, ctUnit);
    }

private slots:
    // Qt Test calls init() before every test function and every data row, so no row builds on the
    // entries of the one before.
    void init() { ResetPage(); }

    void workedExamples_data() {
        QTest::addColumn<QString>("rt");
        QTest::addColumn<int>("rtUnit");
        QTest::addColumn<QString>("rd");
        QTest::addColumn<int>("rdUnit");
        QTest::addColumn<QString>("ct");
        QTest::addColumn<int>("ctUnit");
        // Units: 0 欧 / 1 千欧 / 2 兆欧; 0 微法 / 1 纳法 / 2 皮法. Each row gives
        // each field and list a value of its own, so that one read in place
        // of another shows.
        // clang-format off
        QTest::newRow("10k 100R 1n") << "10" << 1 << "100" << 0 << "1" << 1;
        QTest::newRow("3.3k 0R 4.7n") << "3.3" << 1 << "0" << 0 << "4.7" << 1;
        // RT of zero is accepted as long as RD is not zero too; the test expects results and no
        // box.
        QTest::newRow("RT zero alone") << "0" << 1 << "100" << 0 << "1" << 1;
        QTest::newRow("10k 1k 1000p") << "10" << 1 << "1" << 1 << "1000" << 2;
        // 0.01 微法 is 10 纳法, so the same size of capacitor can be entered under different list
        // positions.
        QTest::newRow("10k 100R 0.01u") << "10" << 1 << "100" << 0 << "0.01" << 0;
        QTest::newRow("1M 0R 1u") << "1" << 2 << "0" << 0 << "1" << 0;
        QTest::newRow("largest typed") << "999999" << 2 << "0" << 0 << "999999" << 0;
        QTest::newRow("separator after the digits") << "0.5" << 1 << "10." << 0 << "1" << 1;
        // The page opens with units 1, 0 and 1; here they are 0, 2 and 2, so a selector whose
        // choice is ignored gives another result.
        QTest::newRow("every unit other than at start") << "2" << 0 << "3" << 2 << "4" << 2;
        // clang-format on
    }
    void workedExamples() {
        QFETCH(QString, rt);
        QFETCH(int, rtUnit);
        QFETCH(QString, rd);
        QFETCH(int, rdUnit);
        QFETCH(QString, ct);
        QFETCH(int, ctUnit);
        enter(rt, rtUnit, rd, rdUnit, ct, ctUnit);
        // Checks that the keys reached the page before anything is calculated, so an entry problem
        // is not mistaken for a wrong result.
        QCOMPARE(vorlek->Edit3->text(), rt);
        QCOMPARE(vorlek->ComboBox2->ItemIndex(), ctUnit);

        const auto boxes = BoxesDuring([] { QTest::mouseClick(vorlek->Button1, Qt::LeftButton); });
        QCOMPARE(boxes.size(), 0u);
        // The helper's text is expected to be empty; comparing it, instead of testing a flag, puts
        // whatever it reports into the failure message.
        QCOMPARE(ResultsNotShown(answer(rt, rtUnit, rd, rdUnit, ct, ctUnit)), QString());
    }

    void aUnitChangeAloneChangesNothing() {
        enter("10", 1, "100", 0, "1", 1);
        QTest::mouseClick(vorlek->Button1, Qt::LeftButton);
        ChooseWithKeys(vorlek->ComboBox3, 2);
        // The selector now stands at 兆欧, but the results must still be those for 10 千欧, because
        // only a press of the button calculates.
        QCOMPARE(ResultsNotShown(answer("10", 1, "100", 0, "1", 1)), QString());
    }

    void pastedNegativeValueGivesNegativeFrequencies() {
        // RT is left empty so that the pasted text becomes its whole content.
        enter("", 1, "100", 0, "1", 1);
        PasteInto(vorlek->Edit3, QStringLiteral("-10"));
        const auto boxes = BoxesDuring([] { QTest::mouseClick(vorlek->Button1, Qt::LeftButton); });
        QCOMPARE(boxes.size(), 0u);
        QVERIFY(vorlek->Edit4->text().startsWith(u'-'));
        QCOMPARE(ResultsNotShown(answer("-10", 1, "100", 0, "1", 1)), QString());
    }

    void decimalSeparatorFollowsTheSettings() {
        // The separator is shared by the page and answer(), so each expected value must be
        // computed while the setting it belongs to is in force: with the comma "3,3" reads as 3.3,
        // and after the locale event below it does not.
        numtext::setDecimalSeparator(',');
        enter("", 1, "0", 0, "", 1);
        PasteInto(vorlek->Edit3, QStringLiteral("3,3"));
        PasteInto(vorlek->Edit2, QStringLiteral("4,7"));
        QTest::mouseClick(vorlek->Button1, Qt::LeftButton);
        QVERIFY(vorlek->Edit4->text().contains(u','));
        QCOMPARE(ResultsNotShown(answer("3,3", 1, "0", 0, "4,7", 1)), QString());

        // Announced settings are read again; this environment names no locale with a comma.
        QEvent changed(QEvent::LocaleChange);
        // sendEvent delivers the event before it returns, so the new separator can be checked at
        // once. It also puts the point back for the tests that follow.
        QApplication::sendEvent(qApp, &changed);
        QCOMPARE(numtext::decimalSeparator(), '.');
        const auto boxes = BoxesDuring([] { QTest::mouseClick(vorlek->Button1, Qt::LeftButton); });
        QCOMPARE(boxes.size(), 1u);
        // The fields still hold "3,3" and "4,7", which now bring up a prompt in place of results.
        QCOMPARE(boxes[0].text, PromptText(answer("3,3", 1, "0", 0, "4,7", 1)));
    }

    void resetRestoresTheOpeningState() {
        // All three units differ from the opening ones (2, 1, 2 against 1, 0, 1), so a selector
        // that the reset misses is noticed.
        enter("10", 2, "1", 1, "5", 2);
        QTest::mouseClick(vorlek->Button1, Qt::LeftButton);
        // Without results on the page, finding the result fields empty after the reset would prove
        // nothing.
        QVERIFY(!vorlek->Edit4->text().isEmpty());
        vorlek->Edit1->setFocus(Qt::TabFocusReason);

        const auto boxes = BoxesDuring([] { QTest::mouseClick(vorlek->Button2, Qt::LeftButton); });
        QCOMPARE(boxes.size(), 0u);
        for (TEdit* field : {vorlek->Edit3, vorlek->Edit1, vorlek->Edit2, vorlek->Edit4, vorlek->Edit5})
            QCOMPARE(field->text(), QString());
        QCOMPARE(vorlek->ComboBox3->ItemIndex(), 1);
        QCOMPARE(vorlek->ComboBox3->currentText(), QStringLiteral("千欧"));
        QCOMPARE(vorlek->ComboBox1->ItemIndex(), 0);
        QCOMPARE(vorlek->ComboBox1->currentText(), QStringLiteral("欧"));
        QCOMPARE(vorlek->ComboBox2->ItemIndex(), 1);
        QCOMPARE(vorlek->ComboBox2->currentText(), QStringLiteral("纳法"));
        // Focus changes may need the event loop to run; the TRY form repeats the comparison until
        // it holds or times out.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(vorlek->Button2));

        // Calculating again shows that the cleared fields count as missing input and are not just
        // blank to the eye.
        const auto afterReset = BoxesDuring([] { QTest::mouseClick(vorlek->Button1, Qt::LeftButton); });
        QCOMPARE(afterReset.size(), 1u);
        QCOMPARE(afterReset[0].text, noRtPrompt());
    }

    void enterInAFieldCalculatesNothing_data() {
        QTest::addColumn<QString>("field");
        // clang-format off
        QTest::newRow("RT") << "Edit3";
        QTest::newRow("RD") << "Edit1";
        QTest::newRow("CT") << "Edit2";
        QTest::newRow("result") << "Edit4";
        // clang-format on
    }
    void enterInAFieldCalculatesNothing() {
        QFETCH(QString, field);
        // The inputs are complete, so a calculation set off by either key would fill Edit4; its
        // staying empty shows that none ran.
        enter("10", 1, "100", 0, "1", 1);
        auto* edit = vorlek->findChild<TEdit*>(field);
        edit->setFocus(Qt::TabFocusReason);
        // Qt reports the main Return key and the keypad's Enter as different keys, so both are
        // sent.
        const auto boxes = BoxesDuring([edit] {
            QTest::keyClick(edit, Qt::Key_Return);
            QTest::keyClick(edit, Qt::Key_Enter);
        });
        QCOMPARE(boxes.size(), 0u);
        QCOMPARE(vorlek->Edit4->text(), QString());
    }

    void buttonsPressOncePerKey_data() {
        QTest::addColumn<int>("key");
        // clang-format off
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        // clang-format on
    }
    void buttonsPressOncePerKey() {
        QFETCH(int, key);
        vorlek->Button1->setFocus(Qt::TabFocusReason);
        // The page is still empty, so each calculation brings up one prompt and the number of
        // boxes equals the number of presses. A key handled both on press and on release would
        // give two.
        const auto boxes = BoxesDuring([key] { QTest::keyClick(vorlek->Button1, Qt::Key(key)); });
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].text, noRtPrompt());
    }
};

QUENLOR_UI_TEST_MAIN(Sg3525Page)
#include "ui_sg3525.moc"

// The enamelled-wire page through the real window: the worked examples, the
// strand-count filter, the three prompts with the count refill, pasted texts
// that go to the failure report, reset and tab order. Results, prompts and
// failures are the calculation's for the same inputs.

#include <QTest>

#include "Unit1.h"
#include "calc/wire.h"
#include "core_answers.h"
#include "harness.h"
#include "typed_answers.h"

namespace {

// Works out what the page should show by calling the calculation directly with the same texts, so
// the tests hold no result numbers of their own. Diameter comes first, count second, in the order
// Edit6 and Edit7 are filled.
calc::Outcome answer(const QString& diameter, const QString& count) {
    const std::string diameterText = Std(diameter), countText = Std(count);
    return calc::wire({diameterText, countText});
}

// Must stay in step with the texts typed in calculateEarlierResults: diameter 1, count 2.
calc::Outcome earlier() { return answer("1", "2"); }

// Puts a known pair of results on the page, so that a later Calculate which stops or fails can be
// shown to leave them alone. A QCOMPARE that fails in here returns from this helper only; the
// failure is recorded, but the calling test carries on.
void calculateEarlierResults() {
    TypeInto(vorlek->Edit6, QStringLiteral("1"));
    TypeInto(vorlek->Edit7, QStringLiteral("2"));
    QCOMPARE(Click(vorlek->Button5).size(), 0u);
    // ResultsNotShown answers with an empty string when the page matches, so a mismatch puts its
    // description into the test log.
    QCOMPARE(ResultsNotShown(earlier()), QString());
}

// Called after a prompt or a failure report: the result fields must still hold the answers for 1
// and 2, neither cleared nor half overwritten.
void expectEarlierResults() { QCOMPARE(ResultsNotShown(earlier()), QString()); }

}  // namespace

// Qt Test runs the private slots as tests, with initTestCase once at the start and init before
// every test function and every data row. A slot ending in _data feeds rows to the slot of the
// same name without that ending.
class WirePage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ShowPage(vorlek->TabSheet2); }
    // Reset gives each test and each row the same starting fields. startsWithOneStrand reads this
    // state directly, and lonePointIsZero relies on the count of 1 it leaves. A size of 0 means
    // the click raised no message box.
    void init() { QCOMPARE(Click(vorlek->Button6).size(), 0u); }

    void controlsAsLaidOut() {
        QCOMPARE(vorlek->GroupBox3->geometry(), QRect(7, 13, 227, 134));
        QCOMPARE(vorlek->GroupBox3->title(), QStringLiteral(" 参数 "));
        QCOMPARE(vorlek->Edit6->geometry(), QRect(88, 30, 113, 20));
        QCOMPARE(vorlek->Edit7->geometry(), QRect(88, 80, 113, 20));
        // This limit is what pastedTextsGoToTheReport counts on when it cuts its texts to six
        // characters.
        QCOMPARE(vorlek->Edit6->maxLength(), 6);
        QCOMPARE(vorlek->Edit7->maxLength(), 6);
        QCOMPARE(vorlek->Edit8->geometry(), QRect(186, 176, 150, 20));
        QCOMPARE(vorlek->Edit9->geometry(), QRect(186, 208, 150, 20));
        QVERIFY(vorlek->Edit8->isReadOnly() && vorlek->Edit9->isReadOnly());
        QCOMPARE(vorlek->Panel3->geometry(), QRect(248, 17, 220, 130));
        QCOMPARE(vorlek->Panel3->Color(), QColor(Qt::white));
        QCOMPARE(vorlek->Image3->PictureRect().size(), QSize(83, 23));
        // Equal centres show that the 83 by 23 picture is centred in its control, wherever the
        // control itself lies.
        QCOMPARE(vorlek->Image3->PictureRect().center(), vorlek->Image3->rect().center());
        QCOMPARE(vorlek->Button5->text(), QStringLiteral("计算"));
        QCOMPARE(vorlek->Button6->text(), QStringLiteral("重填"));
        // The results' labels keep their right edges instead (ui_fonts).
        for (const auto& [label, text, topLeft] :
             {std::tuple{vorlek->Label3, "直  径：", QPoint(30, 35)}, {vorlek->Label4, "根  数：", QPoint(30, 85)}}) {
            // The tuples carry plain char literals, so the Chinese text has to be decoded as UTF-8
            // before it is compared.
            QCOMPARE(label->text(), QString::fromUtf8(text));
            QCOMPARE(label->pos(), topLeft);
        }
        QCOMPARE(vorlek->Label5->text(), QStringLiteral("单根截面积："));
        QCOMPARE(vorlek->Label9->text(), QStringLiteral("总截面积："));
    }

    void startsWithOneStrand() {
        QCOMPARE(vorlek->Edit7->text(), QStringLiteral("1"));
        QCOMPARE(vorlek->Edit6->text(), QString());
    }

    // Results first, then the inputs inside the group.
    void tabOrder() {
        // The lists are compared element by element, so a change of order fails as well as a
        // missing control. The read-only result fields are part of the chain.
        QCOMPARE(TabChain(), (QList<QWidget*>{vorlek->Button5, vorlek->Button6, vorlek->Edit8, vorlek->Edit9,
                                              vorlek->Edit6, vorlek->Edit7}));
    }

    void workedExamples_data() {
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("count");
        // clang-format off
        QTest::newRow("1 x 1") << "1" << "1";
        QTest::newRow("0.5 x 7") << "0.5" << "7";
        QTest::newRow("2 x 10") << "2" << "10";
        QTest::newRow("0.1 x 19") << "0.1" << "19";
        QTest::newRow("1.25 x 3") << "1.25" << "3";
        // Six characters, the most the field holds; 0.0001 below fills it too.
        QTest::newRow("largest diameter") << "999999" << "1";
        QTest::newRow("too thin to show") << "0.0001" << "1";
        QTest::newRow("separator first") << ".5" << "7";
        QTest::newRow("largest count") << "1" << "999999";
        // clang-format on
    }
    void workedExamples() {
        QFETCH(QString, diameter);
        QFETCH(QString, count);
        // A leading point is typed last: for ".5" the field first gets "5", then the caret goes to
        // the front and the point is typed before it.
        TypeInto(vorlek->Edit6, diameter.startsWith('.') ? diameter.mid(1) : diameter);
        if (diameter.startsWith('.')) {
            vorlek->Edit6->home(false);
            TypeCharacters(vorlek->Edit6, QStringLiteral("."));
        }
        TypeInto(vorlek->Edit7, count);
        // Confirms that the field took the text unchanged. Otherwise the results would be compared
        // with an answer for a diameter the page never had.
        QCOMPARE(vorlek->Edit6->text(), diameter);
        QCOMPARE(Click(vorlek->Button5).size(), 0u);
        QCOMPARE(ResultsNotShown(answer(diameter, count)), QString());
    }

    // A count of 0 is reached by deleting the leading digit of 10; it is accepted.
    void zeroCountByDeletion() {
        TypeInto(vorlek->Edit6, QStringLiteral("3"));
        TypeInto(vorlek->Edit7, QStringLiteral("10"));
        vorlek->Edit7->home(false);
        QTest::keyClick(vorlek->Edit7, Qt::Key_Delete);
        QCOMPARE(vorlek->Edit7->text(), QStringLiteral("0"));
        QCOMPARE(Click(vorlek->Button5).size(), 0u);
        QCOMPARE(ResultsNotShown(answer("3", "0")), QString());
    }

    // What goes in is the strand-count rule's answer for the field's text and selection.
    void strandCountFilter_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");  // -1: whole text selected
        QTest::addColumn<QString>("typed");
        // clang-format off
        QTest::newRow("zero into the empty field") << "" << 0 << "0";
        QTest::newRow("digit into the empty field") << "" << 0 << "3";
        QTest::newRow("zero over a full selection") << "12" << -1 << "0";
        QTest::newRow("digit over a full selection") << "12" << -1 << "5";
        QTest::newRow("zero before a digit") << "5" << 0 << "0";
        QTest::newRow("zero after a digit") << "5" << 1 << "0";
        QTest::newRow("separator and sign") << "5" << 1 << ".-e";
        QTest::newRow("six digits at most") << "" << 0 << "1234567";
        // clang-format on
    }
    void strandCountFilter() {
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(QString, typed);
        TEdit* count = vorlek->Edit7;
        // Focus and text come before the caret, because gaining focus can change a line edit's
        // selection and setText moves the cursor to the end.
        count->setFocus(Qt::MouseFocusReason);
        count->setText(before);
        if (caret < 0) count->selectAll();
        else count->setCursorPosition(caret);
        // The expectation has to be taken before typing, since it starts from the text and
        // selection the field shows at this moment.
        const FieldShows expected = AfterTypedText(RuleOfField(count->objectName()), Shows(*count), typed);
        TypeCharacters(count, typed);
        QCOMPARE(NotShown(*count, expected), QString());
    }

    void prompts_data() {
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("count");
        // clang-format off
        QTest::newRow("both empty") << "" << "";
        QTest::newRow("diameter empty") << "" << "3";
        QTest::newRow("diameter zero") << "0" << "3";
        QTest::newRow("diameter 0.0") << "0.0" << "3";
        QTest::newRow("diameter 000") << "000" << "";
        QTest::newRow("count empty: refilled") << "2" << "";
        // clang-format on
    }
    void prompts() {
        QFETCH(QString, diameter);
        QFETCH(QString, count);
        const calc::Outcome expected = answer(diameter, count);
        // Guards the uses of expected.stop below, and catches a row whose inputs would calculate
        // normally.
        QVERIFY(expected.stop);
        calculateEarlierResults();
        TypeInto(vorlek->Edit6, diameter);
        TypeInto(vorlek->Edit7, count);
        const auto boxes = Click(vorlek->Button5);
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].caption, QStringLiteral("消息"));
        QCOMPARE(boxes[0].icon, QMessageBox::Warning);
        QCOMPARE(boxes[0].text, PromptText(expected));
        QCOMPARE(boxes[0].buttons, QStringList{QStringLiteral("OK")});
        TEdit* focused = FieldNamed(QString::fromStdString(expected.stop->focus));
        QVERIFY(focused);
        // Focus may arrive only once events are processed after the box closes, so this polls
        // instead of checking once. The cast is there because QCOMPARE wants both sides to have
        // the same type.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(focused));
        QCOMPARE(focused->selectedText(), focused->text());
        // The count as typed, unless the page refills it after the prompt.
        QString countAfter = count;
        // For the row "2" with an empty count, countAfter starts empty and takes the text the
        // calculation asks to be written to Edit7. Rows without such a write keep the count as
        // typed.
        for (const calc::Write& write : expected.stop->afterPrompt)
            if (write.field == "Edit7") countAfter = QString::fromStdString(write.text);
        QCOMPARE(vorlek->Edit7->text(), countAfter);
        expectEarlierResults();
    }

    // The refilled count is selected, and a second Calculate computes for one strand.
    void missingCountThenCalculateAgain() {
        TypeInto(vorlek->Edit6, QStringLiteral("2"));
        TypeInto(vorlek->Edit7, QString());
        QCOMPARE(Click(vorlek->Button5).size(), 1u);
        // The refill may land after Click has returned, so wait for it before looking at the
        // selection.
        QTRY_VERIFY(!vorlek->Edit7->text().isEmpty());
        QCOMPARE(vorlek->Edit7->selectedText(), vorlek->Edit7->text());
        QCOMPARE(Click(vorlek->Button5).size(), 0u);
        // Uses the count the page itself put in, so the expectation follows the refill.
        QCOMPARE(ResultsNotShown(answer("2", vorlek->Edit7->text())), QString());
    }

    // A point alone reads as zero: type a digit, a point before it, delete the digit.
    void lonePointIsZero() {
        TypeInto(vorlek->Edit6, QStringLiteral("7"));
        vorlek->Edit6->home(false);
        TypeCharacters(vorlek->Edit6, QStringLiteral("."));
        // After the point is typed the field reads ".7" with the caret between the two characters,
        // so Delete removes the 7.
        QTest::keyClick(vorlek->Edit6, Qt::Key_Delete);
        QCOMPARE(vorlek->Edit6->text(), QStringLiteral("."));
        const auto boxes = Click(vorlek->Button5);
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].text, PromptText(answer(".", "1")));
    }

    void pastedTextsGoToTheReport_data() {
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("count");
        // clang-format off
        QTest::newRow("diameter unreadable") << "1.5.2" << "1";
        // Both texts are unreadable, yet one report is expected: the one the calculation gives for
        // this pair.
        QTest::newRow("diameter read first") << "x" << "y";
        QTest::newRow("count not an integer") << "1" << "2.5";
        QTest::newRow("count with a blank after it") << "1" << "3 ";
        // Only five characters, so it fits the field whole, while a double ends near 1.8e308.
        QTest::newRow("diameter beyond double range") << "1e400" << "1";
        // clang-format on
    }
    void pastedTextsGoToTheReport() {
        QFETCH(QString, diameter);
        QFETCH(QString, count);
        calculateEarlierResults();
        PasteInto(vorlek->Edit6, diameter);
        PasteInto(vorlek->Edit7, count);
        const auto boxes = Click(vorlek->Button5);
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].caption, QStringLiteral("Quenlor V1.2"));
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        // The fields hold at most six characters of the paste.
        QCOMPARE(vorlek->Edit6->text(), diameter.left(6));
        // Runs the same calculation outside the window and takes its failure as text. An empty
        // report would mean the row did not fail at all, which the next check catches. The present
        // rows are all under six characters, so the cut leaves them as they are.
        const QString report = ReportedFailure([&] { answer(diameter.left(6), count.left(6)); });
        QVERIFY(!report.isEmpty());
        QCOMPARE(boxes[0].text, report);
        expectEarlierResults();
    }

    void pastedNegativeDiameterCountsAsItsSize() {
        PasteInto(vorlek->Edit6, QStringLiteral("-2"));
        TypeInto(vorlek->Edit7, QStringLiteral("10"));
        QCOMPARE(Click(vorlek->Button5).size(), 0u);
        // The expected outcome is computed from "-2" with its sign, the same text the field holds.
        QCOMPARE(ResultsNotShown(answer("-2", "10")), QString());
    }

    void resetRestoresTheOpeningState() {
        // Fills both inputs and both results first, so that each field checked below has something
        // to lose; the count goes from 2 back to 1.
        calculateEarlierResults();
        // Moves focus away from the buttons, so that finding it on Button6 at the end is the
        // effect of the reset click.
        vorlek->Edit6->setFocus(Qt::TabFocusReason);
        QCOMPARE(Click(vorlek->Button6).size(), 0u);
        QCOMPARE(vorlek->Edit6->text(), QString());
        QCOMPARE(vorlek->Edit7->text(), QStringLiteral("1"));
        QCOMPARE(vorlek->Edit8->text(), QString());
        QCOMPARE(vorlek->Edit9->text(), QString());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(vorlek->Button6));
    }
};

// The moc output is included after the class because a Q_OBJECT class defined in a .cpp file needs
// its meta-object code compiled in the same file.
QUENLOR_UI_TEST_MAIN(WirePage)
#include "ui_wire.moc"

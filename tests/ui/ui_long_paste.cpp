// Pastes of 32,767 characters into every input field and editable list of
// every page. A field keeps as much as its maximum length allows and the
// page's Calculate answers for that text; a list keeps the whole text, has no
// entry chosen, and answers as a list without an entry does. The rest of the
// page holds an example, so that a refused text is seen to leave its results
// as they were. What the page shows is the calculation's answer for the texts
// and positions its controls hold.

#include <QLineEdit>
#include <QTest>

#include "Unit1.h"
#include "core_answers.h"
#include "harness.h"

namespace {

constexpr qsizetype kPasteLength = 32767;
constexpr int kWhole = -1;  // an editable list keeps the whole paste

QString longText(const QString& kind) {
    const QString pattern = kind == "digits"    ? QStringLiteral("1234567890")
                            : kind == "letters" ? QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ")
                                                : QStringLiteral("中1.5 e-x,+9Ab 文$");
    return pattern.repeated(kPasteLength / pattern.size() + 1).left(kPasteLength);
}

void setTexts(const QList<std::pair<TEdit*, const char*>>& texts) {
    for (const auto& [field, text] : texts) field->setText(QString::fromUtf8(text));
}

void setIndexes(const QList<std::pair<TComboBox*, int>>& indexes) {
    for (const auto& [list, index] : indexes) list->SetItemIndex(index);
}

// From no entry, each Down moves one entry on and computes the group.
void chooseDownFromNoEntry(TComboBox* band, int index) {
    band->SetItemIndex(-1);
    band->setFocus(Qt::TabFocusReason);
    for (int step = 0; step <= index; ++step) QTest::keyClick(band, Qt::Key_Down);
}

void calculate(const Calculation& calculation) { QTest::mouseClick(calculation.button, Qt::LeftButton); }

// Enters an example into the calculation that reads the input, and leaves its results shown.
void enterExample(const Calculation& calculation) {
    Tvorlek* v = vorlek;
    const QWidget* input = calculation.inputs.front();
    if (input == v->Edit3) {
        setTexts({{v->Edit3, "10"}, {v->Edit1, "100"}, {v->Edit2, "1"}});
        setIndexes({{v->ComboBox3, 1}, {v->ComboBox1, 0}, {v->ComboBox2, 1}});
    } else if (input == v->Edit16) {
        setTexts({{v->Edit16, "10"}, {v->Edit17, "1"}});
        setIndexes({{v->cbb1, 1}, {v->cbb2, 1}});
    } else if (input == v->Edit6) {
        setTexts({{v->Edit6, "1"}, {v->Edit7, "2"}});
    } else if (input == v->Edit10 || input == v->Edit13) {
        setTexts({{static_cast<TEdit*>(calculation.inputs[0]), "220"},
                  {static_cast<TEdit*>(calculation.inputs[1]), "1936"}});
    } else if (input == v->ComboBox4) {
        // The band groups compute on each change: the tolerance is chosen last.
        setIndexes({{v->ComboBox4, 0}, {v->ComboBox5, 0}, {v->ComboBox6, 2}});
        chooseDownFromNoEntry(v->ComboBox7, 1);
    } else if (input == v->ComboBox8) {
        setIndexes({{v->ComboBox8, 3}, {v->ComboBox9, 7}, {v->ComboBox10, 0}, {v->ComboBox11, 3}});
        chooseDownFromNoEntry(v->ComboBox12, 3);
    } else {
        setTexts({{v->Edit21, "104"}});
    }
    if (calculation.button) calculate(calculation);
}

}  // namespace

class LongPaste : public QObject {
    Q_OBJECT

private slots:
    void pastedAndCalculated_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("kind");  // digits, letters or mixed
        QTest::addColumn<int>("kept");      // characters the input keeps
        QTest::addColumn<QString>("box");   // none, report (the failure report) or plain (the plain message)
        const auto row = [](const char* input, const char* kind, int kept, const char* box) {
            QTest::addRow("%s %s", input, kind) << input << kind << kept << box;
        };

        // SG3525: this page answers an unreadable text itself.
        for (const char* input : {"Edit3", "Edit1", "Edit2"}) {
            row(input, "digits", 6, "none");
            row(input, "letters", 6, "plain");
            row(input, "mixed", 6, "plain");
        }
        // TL494: a unit list without an entry counts as Ω or pF.
        for (const char* input : {"Edit16", "Edit17"}) {
            row(input, "digits", 6, "none");
            row(input, "letters", 6, "report");
            row(input, "mixed", 6, "report");
        }
        for (const char* input : {"cbb1", "cbb2"}) {
            for (const char* kind : {"digits", "letters", "mixed"}) row(input, kind, kWhole, "none");
        }
        // Wire: the count is read as an integer. Power, both groups: the voltage keeps seven characters.
        for (const auto& [input, kept] : {std::pair{"Edit6", 6},
                                          {"Edit7", 6},
                                          {"Edit10", 7},
                                          {"Edit11", 6},
                                          {"Edit13", 7},
                                          {"Edit14", 6},
                                          {"Edit21", 3}}) {
            row(input, "digits", kept, "none");
            row(input, "letters", kept, "report");
            row(input, "mixed", kept, "report");
        }
        // Colour bands: a digit band without an entry puts "-1" into the digit
        // text; a first band without one counts as 0, a multiplier without one
        // as x 1, a tolerance as ±20%.
        for (const auto& [band, box] : {std::pair{"ComboBox4", "none"},
                                        {"ComboBox5", "report"},
                                        {"ComboBox6", "none"},
                                        {"ComboBox7", "none"},
                                        {"ComboBox8", "none"},
                                        {"ComboBox9", "report"},
                                        {"ComboBox10", "report"},
                                        {"ComboBox11", "none"},
                                        {"ComboBox12", "none"}}) {
            for (const char* kind : {"digits", "letters", "mixed"}) row(band, kind, kWhole, box);
        }
    }
    void pastedAndCalculated() {
        QFETCH(QString, input);
        QFETCH(QString, kind);
        QFETCH(int, kept);
        QFETCH(QString, box);
        QWidget* target = vorlek->findChild<QWidget*>(input);
        QVERIFY(target);
        const Calculation& calculation = *CalculationReading(target);
        ShowPage(calculation.page);
        QCOMPARE(BoxesDuring([&] { enterExample(calculation); }).size(), 0u);
        const calc::Outcome example = calculation.answer();
        QCOMPARE(ResultsNotShown(example), QString());

        const QString pasted = longText(kind);
        QCOMPARE(pasted.size(), kPasteLength);
        const auto boxes = BoxesDuring([&] {
            PasteOver(TextOf(target), pasted);
            if (calculation.button) calculate(calculation);
        });
        QCOMPARE(TextOf(target)->text(), kept == kWhole ? pasted : pasted.left(kept));
        if (auto* list = qobject_cast<TComboBox*>(target)) QCOMPARE(list->ItemIndex(), -1);

        if (box == "none") {
            QCOMPARE(boxes.size(), 0u);
            QCOMPARE(ResultsNotShown(calculation.answer()), QString());
            return;
        }
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].kind, box == "plain" ? QStringLiteral("PlainMessage") : QStringLiteral("QMessageBox"));
        QCOMPARE(boxes[0].caption, QStringLiteral("Quenlor V1.2"));
        if (box == "report") QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        const QString message =
            box == "plain" ? PromptText(calculation.answer()) : ReportedFailure([&] { calculation.answer(); });
        QVERIFY(!message.isEmpty());
        QCOMPARE(boxes[0].text, message);
        QCOMPARE(ResultsNotShown(example), QString());
    }
};

QUENLOR_UI_TEST_MAIN(LongPaste)
#include "ui_long_paste.moc"

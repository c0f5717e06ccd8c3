// Pastes of 32,767 characters into every input field and editable list of
// every page. A field keeps as much as its maximum length allows and the
// page's Calculate answers for that text; a list keeps the whole text, has no
// entry chosen, and answers as a list without an entry does. The rest of the
// page holds an example, so that a refused text is seen to leave its results
// as they were. What the page shows is the calculation's answer for the texts
// and positions its controls hold.

#include <QLineEdit>
#include <QTest>
#include <functional>

#include "Unit1.h"
#include "calc/capacitor.h"
#include "calc/power.h"
#include "calc/resistor.h"
#include "calc/sg3525.h"
#include "calc/tl494.h"
#include "calc/wire.h"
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

// One calculation of a page: its example, what the user does after the
// paste, and the calculation's answer for what its controls hold.
struct Group {
    QWidget* page;
    std::function<void()> enterExample;  // leaves the example's results shown
    std::function<void()> calculate;     // empty where the paste itself recomputes
    std::function<calc::Outcome()> answer;
};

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

std::function<void()> clicking(TButton* button) {
    return [button] { QTest::mouseClick(button, Qt::LeftButton); };
}

Group groupOf(QWidget* input) {
    Tvorlek* v = vorlek;
    const auto among = [input](std::initializer_list<QWidget*> inputs) {
        return std::find(inputs.begin(), inputs.end(), input) != inputs.end();
    };
    if (among({v->Edit3, v->Edit1, v->Edit2}))
        return {v->TabSheet1,
                [v] {
                    setTexts({{v->Edit3, "10"}, {v->Edit1, "100"}, {v->Edit2, "1"}});
                    setIndexes({{v->ComboBox3, 1}, {v->ComboBox1, 0}, {v->ComboBox2, 1}});
                    clicking(v->Button1)();
                },
                clicking(v->Button1),
                [v] {
                    const std::string rt = Std(v->Edit3->text()), rd = Std(v->Edit1->text()),
                                      ct = Std(v->Edit2->text());
                    return calc::sg3525(
                        {rt, rd, ct, v->ComboBox3->ItemIndex(), v->ComboBox1->ItemIndex(), v->ComboBox2->ItemIndex()});
                }};
    if (among({v->Edit16, v->Edit17, v->cbb1, v->cbb2}))
        return {v->ts1,
                [v] {
                    setTexts({{v->Edit16, "10"}, {v->Edit17, "1"}});
                    setIndexes({{v->cbb1, 1}, {v->cbb2, 1}});
                    clicking(v->btn1)();
                },
                clicking(v->btn1),
                [v] {
                    const std::string rt = Std(v->Edit16->text()), ct = Std(v->Edit17->text());
                    return calc::tl494({rt, ct, v->cbb1->ItemIndex(), v->cbb2->ItemIndex()});
                }};
    if (among({v->Edit6, v->Edit7}))
        return {v->TabSheet2,
                [v] {
                    setTexts({{v->Edit6, "1"}, {v->Edit7, "2"}});
                    clicking(v->Button5)();
                },
                clicking(v->Button5),
                [v] {
                    const std::string diameter = Std(v->Edit6->text()), strands = Std(v->Edit7->text());
                    return calc::wire({diameter, strands});
                }};
    for (const auto& [voltage, resistance, calculate, powerGroup] :
         {std::tuple{v->Edit10, v->Edit11, v->Button7, &calc::kFindPowerGroup},
          {v->Edit13, v->Edit14, v->Button3, &calc::kSecondPowerGroup}}) {
        if (among({voltage, resistance}))
            return {v->TabSheet3,
                    [=] {
                        setTexts({{voltage, "220"}, {resistance, "1936"}});
                        clicking(calculate)();
                    },
                    clicking(calculate),
                    [=] {
                        const std::string u = Std(voltage->text()), r = Std(resistance->text());
                        return calc::power(*powerGroup, u, r);
                    }};
    }
    // The band groups compute on each change: the tolerance is chosen last.
    if (among({v->ComboBox4, v->ComboBox5, v->ComboBox6, v->ComboBox7}))
        return {v->ts2,
                [v] {
                    setIndexes({{v->ComboBox4, 0}, {v->ComboBox5, 0}, {v->ComboBox6, 2}});
                    chooseDownFromNoEntry(v->ComboBox7, 1);
                },
                {},
                [v] {
                    return calc::fourBand({v->ComboBox4->ItemIndex(), v->ComboBox5->ItemIndex(),
                                           v->ComboBox6->ItemIndex(), v->ComboBox7->ItemIndex()});
                }};
    if (among({v->ComboBox8, v->ComboBox9, v->ComboBox10, v->ComboBox11, v->ComboBox12}))
        return {
            v->ts2,
            [v] {
                setIndexes({{v->ComboBox8, 3}, {v->ComboBox9, 7}, {v->ComboBox10, 0}, {v->ComboBox11, 3}});
                chooseDownFromNoEntry(v->ComboBox12, 3);
            },
            {},
            [v] {
                return calc::fiveBand({v->ComboBox8->ItemIndex(), v->ComboBox9->ItemIndex(), v->ComboBox10->ItemIndex(),
                                       v->ComboBox11->ItemIndex(), v->ComboBox12->ItemIndex()});
            }};
    return {v->ts3,
            [v] {
                setTexts({{v->Edit21, "104"}});
                clicking(v->btn5)();
            },
            clicking(v->btn5),
            [v] {
                const std::string code = Std(v->Edit21->text());
                return calc::capacitorCode(code);
            }};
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
        const Group group = groupOf(target);
        ShowPage(group.page);
        QCOMPARE(BoxesDuring(group.enterExample).size(), 0u);
        const calc::Outcome example = group.answer();
        QCOMPARE(ResultsNotShown(example), QString());

        const QString pasted = longText(kind);
        QCOMPARE(pasted.size(), kPasteLength);
        const auto boxes = BoxesDuring([&] {
            PasteOver(TextOf(target), pasted);
            if (group.calculate) group.calculate();
        });
        QCOMPARE(TextOf(target)->text(), kept == kWhole ? pasted : pasted.left(kept));
        if (auto* list = qobject_cast<TComboBox*>(target)) QCOMPARE(list->ItemIndex(), -1);

        if (box == "none") {
            QCOMPARE(boxes.size(), 0u);
            QCOMPARE(ResultsNotShown(group.answer()), QString());
            return;
        }
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].kind, box == "plain" ? QStringLiteral("PlainMessage") : QStringLiteral("QMessageBox"));
        QCOMPARE(boxes[0].caption, QStringLiteral("Quenlor V1.2"));
        if (box == "report") QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        const QString message = box == "plain" ? PromptText(group.answer()) : ReportedFailure([&] { group.answer(); });
        QVERIFY(!message.isEmpty());
        QCOMPARE(boxes[0].text, message);
        QCOMPARE(ResultsNotShown(example), QString());
    }
};

QUENLOR_UI_TEST_MAIN(LongPaste)
#include "ui_long_paste.moc"

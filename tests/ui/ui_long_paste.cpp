// Pastes of 32,767 characters into every input field and editable list of
// every page. A field keeps as much as its maximum length allows and the
// page's Calculate answers for that text; a list keeps the whole text, has no
// entry chosen, and answers as a list without an entry does. The rest of the
// page holds a worked example, so that a refused text is seen to leave its
// results as they were.

#include <QLineEdit>
#include <QTest>
#include <functional>

#include "Unit1.h"
#include "harness.h"

namespace {

constexpr qsizetype kPasteLength = 32767;
constexpr int kWhole = -1;     // an editable list keeps the whole paste
const QStringList kUnchanged;  // the worked example's results stay

QString longText(const QString& kind) {
    const QString pattern = kind == "digits"    ? QStringLiteral("1234567890")
                            : kind == "letters" ? QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ")
                                                : QStringLiteral("中1.5 e-x,+9Ab 文$");
    return pattern.repeated(kPasteLength / pattern.size() + 1).left(kPasteLength);
}

// One calculation of a page: its worked example, what the user does after
// the paste, and where the results appear.
struct Group {
    QWidget* page;
    std::function<void()> enterExample;  // leaves the example's results shown
    std::function<void()> calculate;     // empty where the paste itself recomputes
    QList<TEdit*> results;
    QStringList exampleResults;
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
                {v->Edit4, v->Edit5},
                {"146.4129", "73.2064"}};
    if (among({v->Edit16, v->Edit17, v->cbb1, v->cbb2}))
        return {v->ts1,
                [v] {
                    setTexts({{v->Edit16, "10"}, {v->Edit17, "1"}});
                    setIndexes({{v->cbb1, 1}, {v->cbb2, 1}});
                    clicking(v->btn1)();
                },
                clicking(v->btn1),
                {v->Edit18, v->Edit19},
                {"110.0000", "55.0000"}};
    if (among({v->Edit6, v->Edit7}))
        return {v->TabSheet2,
                [v] {
                    setTexts({{v->Edit6, "1"}, {v->Edit7, "2"}});
                    clicking(v->Button5)();
                },
                clicking(v->Button5),
                {v->Edit8, v->Edit9},
                {"0.7854", "1.5708"}};
    for (const auto& [voltage, resistance, calculate, power] :
         {std::tuple{v->Edit10, v->Edit11, v->Button7, v->Edit12}, {v->Edit13, v->Edit14, v->Button3, v->Edit15}}) {
        if (among({voltage, resistance}))
            return {v->TabSheet3,
                    [=] {
                        setTexts({{voltage, "220"}, {resistance, "1936"}});
                        clicking(calculate)();
                    },
                    clicking(calculate),
                    {power},
                    {"25.00"}};
    }
    // The band groups compute on each change: the tolerance is chosen last.
    if (among({v->ComboBox4, v->ComboBox5, v->ComboBox6, v->ComboBox7}))
        return {v->ts2,
                [v] {
                    setIndexes({{v->ComboBox4, 0}, {v->ComboBox5, 0}, {v->ComboBox6, 2}});
                    chooseDownFromNoEntry(v->ComboBox7, 1);
                },
                {},
                {v->Edit25, v->Edit26, v->Edit29},
                {"1000 ±5%", "1.000 ±5%", ""}};
    if (among({v->ComboBox8, v->ComboBox9, v->ComboBox10, v->ComboBox11, v->ComboBox12}))
        return {v->ts2,
                [v] {
                    setIndexes({{v->ComboBox8, 3}, {v->ComboBox9, 7}, {v->ComboBox10, 0}, {v->ComboBox11, 3}});
                    chooseDownFromNoEntry(v->ComboBox12, 3);
                },
                {},
                {v->Edit27, v->Edit28, v->Edit30},
                {"470000 ±1%", "470.000 ±1%", ""}};
    return {v->ts3,
            [v] {
                setTexts({{v->Edit21, "104"}});
                clicking(v->btn5)();
            },
            clicking(v->btn5),
            {v->Edit22, v->Edit23, v->Edit24},
            {"0.100000", "100.000", "100000"}};
}

QStringList texts(const QList<TEdit*>& fields) {
    QStringList shown;
    for (TEdit* field : fields) shown << field->text();
    return shown;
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
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("results");
        const auto row = [](const char* input, const char* kind, int kept, const char* box, const char* message,
                            const QStringList& results) {
            QTest::addRow("%s %s", input, kind)
                << input << kind << kept << box << QString::fromUtf8(message) << results;
        };
        const auto computed = [&](const char* input, const char* kind, int kept, const QStringList& results) {
            row(input, kind, kept, "none", "", results);
        };
        const auto refused = [&](const char* input, const char* kind, int kept, const char* report) {
            row(input, kind, kept, "report", report, kUnchanged);
        };

        // SG3525, beside RT 10 kΩ, RD 100 Ω, CT 1 nF; this page answers an unreadable text itself.
        computed("Edit3", "digits", 6, {"0.0121", "0.0060"});  // RT 123456 kΩ
        computed("Edit1", "digits", 6, {"5.9811", "2.9906"});  // RD 123456 Ω
        computed("Edit2", "digits", 6, {"0.0012", "0.0006"});  // CT 123456 nF
        for (const char* input : {"Edit3", "Edit1", "Edit2"}) {
            row(input, "letters", 6, "plain", "输入值无效!\n\n'abcdef' is not a valid floating point value",
                kUnchanged);
            row(input, "mixed", 6, "plain", "输入值无效!\n\n'中1.5 e' is not a valid floating point value", kUnchanged);
        }

        // TL494, beside RT 10 kΩ, CT 1 nF; a unit list without an entry counts as Ω or pF.
        computed("Edit16", "digits", 6, {"0.0089", "0.0045"});  // RT 123456 kΩ
        computed("Edit17", "digits", 6, {"0.0009", "0.0004"});  // CT 123456 nF
        for (const char* input : {"Edit16", "Edit17"}) {
            refused(input, "letters", 6, "'abcdef' is not a valid floating point value.");
            refused(input, "mixed", 6, "'中1.5 e' is not a valid floating point value.");
        }
        for (const char* input : {"cbb1", "cbb2"}) {
            for (const char* kind : {"digits", "letters", "mixed"})
                computed(input, kind, kWhole, {"110000.0000", "55000.0000"});  // 10 Ω with 1 nF, 10 kΩ with 1 pF
        }

        // Wire, beside a diameter of 1 and two strands; the count is read as an integer.
        computed("Edit6", "digits", 6, {"11970554746.7741", "23941109493.5482"});
        computed("Edit7", "digits", 6, {"0.7854", "96962.1140"});
        refused("Edit6", "letters", 6, "'abcdef' is not a valid floating point value.");
        refused("Edit6", "mixed", 6, "'中1.5 e' is not a valid floating point value.");
        refused("Edit7", "letters", 6, "'abcdef' is not a valid integer value.");
        refused("Edit7", "mixed", 6, "'中1.5 e' is not a valid integer value.");

        // Power, both groups beside 220 V and 1936 Ω; the voltage keeps seven characters.
        for (const auto& [voltage, resistance] : {std::pair{"Edit10", "Edit11"}, {"Edit13", "Edit14"}}) {
            computed(voltage, "digits", 7, {"787270494.57"});
            computed(resistance, "digits", 6, {"0.39"});
            refused(voltage, "letters", 7, "'abcdefg' is not a valid floating point value.");
            refused(resistance, "letters", 6, "'abcdef' is not a valid floating point value.");
            refused(voltage, "mixed", 7, "'中1.5 e-' is not a valid floating point value.");
            refused(resistance, "mixed", 6, "'中1.5 e' is not a valid floating point value.");
        }

        // Colour bands: four bands 1k ±5%, five bands 470k ±1%. A digit band
        // without an entry puts "-1" into the digit text; a first band without
        // one counts as 0, a multiplier without one as x 1, a tolerance as ±20%.
        const struct {
            const char* band;
            const char* box;
            const char* message;
            QStringList results;
        } bands[] = {
            {"ComboBox4", "none", "", {"0 ±5%", "0.000 ±5%", ""}},
            {"ComboBox5", "report", "'1-1' is not a valid integer value.", kUnchanged},
            {"ComboBox6", "none", "", {"10 ±5%", "0.010 ±5%", ""}},
            {"ComboBox7", "none", "", {"1000 ±20%", "1.000 ±20%", ""}},
            {"ComboBox8", "none", "", {"70000 ±1%", "70.000 ±1%", ""}},
            {"ComboBox9", "report", "'4-10' is not a valid integer value.", kUnchanged},
            {"ComboBox10", "report", "'47-1' is not a valid integer value.", kUnchanged},
            {"ComboBox11", "none", "", {"470 ±1%", "0.470 ±1%", ""}},
            {"ComboBox12", "none", "", {"470000 ±20%", "470.000 ±20%", ""}},
        };
        for (const auto& [band, box, message, results] : bands) {
            for (const char* kind : {"digits", "letters", "mixed"}) row(band, kind, kWhole, box, message, results);
        }

        // Capacitor code: three characters, each piece read as an integer.
        computed("Edit21", "digits", 3, {"0.012000", "12.000", "12000"});
        refused("Edit21", "letters", 3, "'a' is not a valid integer value.");
        refused("Edit21", "mixed", 3, "'中' is not a valid integer value.");
    }
    void pastedAndCalculated() {
        QFETCH(QString, input);
        QFETCH(QString, kind);
        QFETCH(int, kept);
        QFETCH(QString, box);
        QFETCH(QStringList, results);
        QWidget* target = vorlek->findChild<QWidget*>(input);
        QVERIFY(target);
        const Group group = groupOf(target);
        ShowPage(group.page);
        QCOMPARE(BoxesDuring(group.enterExample).size(), 0u);
        QCOMPARE(texts(group.results), group.exampleResults);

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
        } else {
            QCOMPARE(boxes.size(), 1u);
            QCOMPARE(boxes[0].kind, box == "plain" ? QStringLiteral("PlainMessage") : QStringLiteral("QMessageBox"));
            QCOMPARE(boxes[0].caption, QStringLiteral("Quenlor V1.2"));
            if (box == "report") QCOMPARE(boxes[0].icon, QMessageBox::Critical);
            QTEST(boxes[0].text, "message");
        }
        QCOMPARE(texts(group.results), results.isEmpty() ? group.exampleResults : results);
    }
};

QUENLOR_UI_TEST_MAIN(LongPaste)
#include "ui_long_paste.moc"

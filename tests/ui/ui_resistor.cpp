// The colour-band resistor page through the real window: bands chosen from
// the lists and typed with completion, the failure of a digit band without
// an entry, the swatches over the drawings, and the layout. The rows show
// the calculation's answer for the positions the bands stand at; how the
// page starts is in ui_first_view.

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>

#include "Unit1.h"
#include "calc/resistor.h"
#include "core_answers.h"
#include "harness.h"

namespace {

const QColor kOlive(128, 128, 0);
const QColor kBandGrey(192, 192, 192);

QList<TComboBox*> fourBands() { return {vorlek->ComboBox4, vorlek->ComboBox5, vorlek->ComboBox6, vorlek->ComboBox7}; }
QList<TComboBox*> fiveBands() {
    return {vorlek->ComboBox8, vorlek->ComboBox9, vorlek->ComboBox10, vorlek->ComboBox11, vorlek->ComboBox12};
}
QStringList texts(const QList<TEdit*>& rows) {
    QStringList shown;
    for (TEdit* row : rows) shown << row->text();
    return shown;
}
QStringList fourRows() { return texts({vorlek->Edit25, vorlek->Edit26, vorlek->Edit29}); }

// The calculation for the positions each group's bands stand at now.
calc::Outcome fourBandAnswer() {
    return calc::fourBand({vorlek->ComboBox4->ItemIndex(), vorlek->ComboBox5->ItemIndex(),
                           vorlek->ComboBox6->ItemIndex(), vorlek->ComboBox7->ItemIndex()});
}
calc::Outcome fiveBandAnswer() {
    return calc::fiveBand({vorlek->ComboBox8->ItemIndex(), vorlek->ComboBox9->ItemIndex(),
                           vorlek->ComboBox10->ItemIndex(), vorlek->ComboBox11->ItemIndex(),
                           vorlek->ComboBox12->ItemIndex()});
}
QString fourBandFailure() {
    return ReportedFailure([] { fourBandAnswer(); });
}

// Each band chosen by its entry's text, from the open list; each is first put
// on another entry, so that the choice is a change whatever stood there.
void chooseBands(const QList<TComboBox*>& bands, const QStringList& entries) {
    for (qsizetype at = 0; at < bands.size(); ++at) {
        const int index = bands[at]->findText(entries[at]);
        QVERIFY2(index >= 0, qPrintable(entries[at]));
        bands[at]->SetItemIndex(index == 0 ? 1 : 0);
        ChooseFromList(bands[at], index);
        QCOMPARE(bands[at]->ItemIndex(), index);
    }
}

// The bands as the program starts, without running the change handlers.
void bandsAsAtStart() {
    for (TComboBox* band : fourBands() + fiveBands()) band->SetItemIndex(0);
    vorlek->ComboBox12->SetItemIndex(3);
}

}  // namespace

class ResistorPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ShowPage(vorlek->ts2); }
    // Every band on an entry, so that no test starts from a band another left without one.
    void init() { bandsAsAtStart(); }

    void controlsAsLaidOut() {
        QCOMPARE(vorlek->GroupBox5->geometry(), QRect(16, 8, 449, 105));
        QCOMPARE(vorlek->GroupBox5->title(), QStringLiteral(" 四色环电阻 "));
        QCOMPARE(vorlek->GroupBox6->geometry(), QRect(16, 136, 449, 105));
        QCOMPARE(vorlek->GroupBox6->title(), QStringLiteral(" 五色环电阻 "));
        QCOMPARE(vorlek->Image4->geometry(), QRect(7, 16, 290, 50));
        QCOMPARE(vorlek->Image4->PictureRect(), QRect(0, 0, 285, 45));
        QCOMPARE(vorlek->Image5->geometry(), QRect(7, 16, 290, 50));
        QCOMPARE(vorlek->Image5->PictureRect(), QRect(0, 0, 284, 47));
        QCOMPARE(vorlek->btn3->geometry(), QRect(328, 256, 90, 25));
        QCOMPARE(vorlek->btn3->text(), QStringLiteral("色环电阻详解"));

        const QStringList digits{"0黑", "1棕", "2红", "3橙", "4黄", "5绿", "6蓝", "7紫", "8灰", "9白"};
        const QStringList tolerances{"银±10%", "金±5%", "红±2%", "棕±1%", "绿±0.5%", "蓝±0.2%", "紫±0.1%"};
        const struct {
            TComboBox* band;
            QRect area;
            QStringList entries;
        } bands[] = {
            {vorlek->ComboBox4, {56, 72, 42, 20}, digits.mid(1)}, {vorlek->ComboBox5, {96, 72, 42, 20}, digits},
            {vorlek->ComboBox6, {136, 72, 42, 20}, digits},       {vorlek->ComboBox7, {216, 72, 55, 20}, tolerances},
            {vorlek->ComboBox8, {56, 72, 42, 20}, digits.mid(1)}, {vorlek->ComboBox9, {96, 72, 42, 20}, digits},
            {vorlek->ComboBox10, {136, 72, 42, 20}, digits},      {vorlek->ComboBox11, {176, 72, 42, 20}, digits},
            {vorlek->ComboBox12, {216, 72, 55, 20}, tolerances},
        };
        for (const auto& [band, area, entries] : bands) {
            QCOMPARE(band->geometry(), area);
            QVERIFY(band->isEditable());
            QStringList shown;
            for (int at = 0; at < band->count(); ++at) shown << band->itemText(at);
            QCOMPARE(shown, entries);
            QCOMPARE(band->maxVisibleItems(), 8);
            QCOMPARE(OpenListRowHeight(band), 12);
        }

        for (const auto& [row, area] : {std::pair{vorlek->Edit25, QRect(309, 24, 105, 20)},
                                        {vorlek->Edit26, QRect(309, 50, 105, 20)},
                                        {vorlek->Edit29, QRect(309, 72, 105, 20)},
                                        {vorlek->Edit27, QRect(309, 24, 105, 20)},
                                        {vorlek->Edit28, QRect(309, 49, 105, 20)},
                                        {vorlek->Edit30, QRect(309, 72, 105, 20)}}) {
            QCOMPARE(row->geometry(), area);
            QVERIFY(row->isReadOnly());
        }
        for (const auto& [label, text, topLeft] : {std::tuple{vorlek->Label29, "(Ω)", QPoint(411, 28)},
                                                   {vorlek->Label30, "(KΩ)", QPoint(411, 54)},
                                                   {vorlek->Label41, "(MΩ)", QPoint(411, 76)},
                                                   {vorlek->Label31, "(Ω)", QPoint(412, 28)},
                                                   {vorlek->Label40, "(kΩ)", QPoint(412, 54)},
                                                   {vorlek->Label42, "(MΩ)", QPoint(412, 76)}}) {
            QCOMPARE(label->text(), QString::fromUtf8(text));
            QCOMPARE(label->pos(), topLeft);
        }
    }

    void tabOrder() {
        QCOMPARE(TabChain(),
                 (QList<QWidget*>{vorlek->ComboBox4, vorlek->ComboBox5, vorlek->ComboBox6, vorlek->ComboBox7,
                                  vorlek->Edit25, vorlek->Edit26, vorlek->Edit29, vorlek->ComboBox8, vorlek->ComboBox9,
                                  vorlek->ComboBox10, vorlek->ComboBox11, vorlek->ComboBox12, vorlek->Edit27,
                                  vorlek->Edit28, vorlek->Edit30, vorlek->btn3}));
    }

    // The swatches are olive, lie exactly over the bands and leave one grey
    // column of the fourth band of the upper drawing.
    void swatchesCoverTheBands() {
        const QList<TLabel*> swatches{vorlek->Label20, vorlek->Label21, vorlek->Label22,
                                      vorlek->Label23, vorlek->Label24, vorlek->Label25,
                                      vorlek->Label26, vorlek->Label27, vorlek->Label28};
        for (TLabel* swatch : swatches) {
            QCOMPARE(swatch->Color(), kOlive);
            QCOMPARE(swatch->size(), QSize(22, 32));
            QCOMPARE(swatch->text(), QString());
        }
        ChooseFromList(vorlek->ComboBox6, 7);  // choices change no colour
        const struct {
            TGroupBox* group;
            QList<int> bandLefts;
            int bandTop;
        } groups[] = {{vorlek->GroupBox5, {56, 95, 133, 209}, 6}, {vorlek->GroupBox6, {56, 95, 133, 171, 209}, 7}};
        for (const auto& [group, bandLefts, bandTop] : groups) {
            const QImage shown = group->grab().toImage();
            const QPoint image(7, 16);
            for (const int left : bandLefts) {
                for (int x = left; x < left + 22; ++x) {
                    for (const int y : {bandTop, bandTop + 16, bandTop + 31}) {
                        const QColor seen = shown.pixelColor(image + QPoint(x, y));
                        const bool greyColumn = group == vorlek->GroupBox5 && left == 209 && x == 209;
                        QVERIFY2(seen == (greyColumn ? kBandGrey : kOlive),
                                 qPrintable(QStringLiteral("band at %1: pixel %2,%3 is %4")
                                                .arg(left)
                                                .arg(x)
                                                .arg(y)
                                                .arg(seen.name())));
                    }
                }
            }
        }
    }

    void fourBandTable_data() {
        QTest::addColumn<QStringList>("bands");
        // Each row gives each band a colour of its own, so that one band read in place of another shows.
        // clang-format off
        QTest::newRow("10 x1 ±10%") << QStringList{"1棕", "0黑", "0黑", "银±10%"};
        QTest::newRow("1k ±5%") << QStringList{"1棕", "0黑", "2红", "金±5%"};
        QTest::newRow("1.5k ±5%") << QStringList{"1棕", "5绿", "2红", "金±5%"};
        QTest::newRow("22k ±2%") << QStringList{"2红", "2红", "3橙", "红±2%"};
        QTest::newRow("470k ±10%") << QStringList{"4黄", "7紫", "4黄", "银±10%"};
        QTest::newRow("4.7M ±5%") << QStringList{"4黄", "7紫", "5绿", "金±5%"};
        QTest::newRow("10M ±1%") << QStringList{"1棕", "0黑", "6蓝", "棕±1%"};
        QTest::newRow("36k ±0.5%") << QStringList{"3橙", "6蓝", "3橙", "绿±0.5%"};
        QTest::newRow("largest") << QStringList{"9白", "9白", "9白", "紫±0.1%"};
        // clang-format on
    }
    void fourBandTable() {
        QFETCH(QStringList, bands);
        chooseBands(fourBands(), bands);
        QCOMPARE(ResultsNotShown(fourBandAnswer()), QString());
    }

    void fiveBandTable_data() {
        QTest::addColumn<QStringList>("bands");
        // clang-format off
        QTest::newRow("100 ±1%") << QStringList{"1棕", "0黑", "0黑", "0黑", "棕±1%"};
        QTest::newRow("1k ±1%") << QStringList{"1棕", "0黑", "0黑", "1棕", "棕±1%"};
        QTest::newRow("470k ±1%") << QStringList{"4黄", "7紫", "0黑", "3橙", "棕±1%"};
        QTest::newRow("472k ±1%") << QStringList{"4黄", "7紫", "2红", "3橙", "棕±1%"};
        QTest::newRow("4.7M ±1%") << QStringList{"4黄", "7紫", "0黑", "4黄", "棕±1%"};
        QTest::newRow("26.5k ±0.2%") << QStringList{"2红", "6蓝", "5绿", "2红", "蓝±0.2%"};
        QTest::newRow("largest") << QStringList{"9白", "9白", "9白", "9白", "紫±0.1%"};
        // clang-format on
    }
    void fiveBandTable() {
        QFETCH(QStringList, bands);
        chooseBands(fiveBands(), bands);
        QCOMPARE(ResultsNotShown(fiveBandAnswer()), QString());
    }

    // Bands typed with completion, as the user does with the whole text selected.
    void typedBands_data() {
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("index");
        // clang-format off
        QTest::newRow("5 over the multiplier") << "ComboBox6" << "5" << "5绿" << 5;
        QTest::newRow("x over the multiplier") << "ComboBox6" << "x" << "x" << -1;
        QTest::newRow("tolerance typed to none") << "ComboBox7" << "?" << "?" << -1;
        QTest::newRow("tolerance completed") << "ComboBox7" << "金" << "金±5%" << 1;
        QTest::newRow("first digit typed to none") << "ComboBox4" << "x" << "x" << -1;
        QTest::newRow("first digit completed") << "ComboBox4" << "4" << "4黄" << 3;
        // clang-format on
    }
    void typedBands() {
        QFETCH(QString, band);
        QFETCH(QString, typed);
        auto* list = vorlek->findChild<TComboBox*>(band);
        TypeIntoList(list, typed);
        QTEST(list->currentText(), "shown");
        QTEST(list->ItemIndex(), "index");
        QCOMPARE(ResultsNotShown(fourBandAnswer()), QString());
    }

    // A digit band without an entry makes the digit text unreadable: every
    // change of the group then fails alike, until the band has an entry again.
    void digitBandWithoutEntryFails() {
        ChooseFromList(vorlek->ComboBox6, 2);
        const QStringList earlier = fourRows();
        QCOMPARE(ResultsNotShown(fourBandAnswer()), QString());

        vorlek->ComboBox5->setFocus(Qt::TabFocusReason);
        vorlek->ComboBox5->lineEdit()->end(false);
        auto boxes = BoxesDuring([] { QTest::keyClick(vorlek->ComboBox5, Qt::Key_Backspace); });
        QCOMPARE(vorlek->ComboBox5->ItemIndex(), -1);
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].caption, QStringLiteral("Quenlor V1.2"));
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        QVERIFY(!fourBandFailure().isEmpty());
        QCOMPARE(boxes[0].text, fourBandFailure());
        QCOMPARE(fourRows(), earlier);

        boxes = BoxesDuring([] { ChooseFromList(vorlek->ComboBox7, 1); });
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].text, fourBandFailure());
        QCOMPARE(fourRows(), earlier);

        boxes = BoxesDuring([] { ChooseFromList(vorlek->ComboBox5, 5); });
        QCOMPARE(boxes.size(), 0u);
        QCOMPARE(ResultsNotShown(fourBandAnswer()), QString());
    }

    void thirdDigitWithoutEntryFails() {
        const auto boxes = BoxesDuring([] { TypeIntoList(vorlek->ComboBox10, QStringLiteral("x")); });
        QCOMPARE(boxes.size(), 1u);
        QVERIFY(!ReportedFailure([] { fiveBandAnswer(); }).isEmpty());
        QCOMPARE(boxes[0].text, ReportedFailure([] { fiveBandAnswer(); }));
    }

    // A band's whole text pasted over by an entry's text is that entry, and
    // the group is computed with it.
    void pastedBands_data() {
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<int>("index");
        // clang-format off
        QTest::newRow("multiplier") << "ComboBox6" << "5绿" << 5;
        QTest::newRow("tolerance") << "ComboBox7" << "紫±0.1%" << 6;
        QTest::newRow("no entry's text") << "ComboBox7" << "紫±0.1" << -1;
        // clang-format on
    }
    void pastedBands() {
        QFETCH(QString, band);
        QFETCH(QString, pasted);
        auto* list = vorlek->findChild<TComboBox*>(band);
        PasteInto(qobject_cast<TEdit*>(list->lineEdit()), pasted);
        QCOMPARE(list->currentText(), pasted);
        QTEST(list->ItemIndex(), "index");
        QCOMPARE(ResultsNotShown(fourBandAnswer()), QString());
    }

    // The failure report that an edit of a band opens leaves the band's caret where it was.
    void caretStaysAfterTheFailureReport() {
        QLineEdit* text = vorlek->ComboBox5->lineEdit();
        vorlek->ComboBox5->setFocus(Qt::TabFocusReason);
        text->end(false);
        const auto boxes = BoxesDuring([] { TypeCharacters(vorlek->ComboBox5, "z"); });
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].text, fourBandFailure());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(vorlek->ComboBox5));
        QCOMPARE(text->cursorPosition(), 3);
        BoxesDuring([] { TypeCharacters(vorlek->ComboBox5, "z"); });
        QCOMPARE(text->text(), QStringLiteral("0黑zz"));
    }

    // The same multiplier shows in ohms with four bands and in kilo-ohms with five.
    void multiplierRuleDiffersByGroup() {
        chooseBands(fourBands(), {"1棕", "0黑", "4黄", "银±10%"});
        chooseBands(fiveBands(), {"1棕", "0黑", "0黑", "4黄", "棕±1%"});
        QCOMPARE(ResultsNotShown(fourBandAnswer()), QString());
        QCOMPARE(ResultsNotShown(fiveBandAnswer()), QString());
        QVERIFY(!vorlek->Edit25->text().isEmpty());
        QVERIFY(vorlek->Edit27->text().isEmpty());
    }
};

QUENLOR_UI_TEST_MAIN(ResistorPage)
#include "ui_resistor.moc"

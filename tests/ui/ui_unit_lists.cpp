// The oscillator pages' unit selectors list exactly the entries of the unit
// tables the calculations scale by: same labels, same order, none left over.

#include <QSet>
#include <QTest>
#include <span>

#include "Unit1.h"
#include "calc/units.h"
#include "harness.h"

namespace {

// Compares the entries of vorlek's unit combo boxes with the calc::Unit tables, both turned into
// string lists. unitSelectors() holds the pairs for both tests: one compares each pair as a data
// row, the other looks on two pages for combo boxes that have no pair.
struct UnitSelector {
    TComboBox* selector;
    std::span<const calc::Unit> units;
};

// Built on each call, so vorlek's pointers are read while a test runs and not during static
// initialisation.
QList<UnitSelector> unitSelectors() {
    return {
        {vorlek->ComboBox3, calc::kOhmUnits},       {vorlek->ComboBox1, calc::kOhmUnits},
        {vorlek->ComboBox2, calc::kPicofaradUnits}, {vorlek->cbb1, calc::kOhmUnits},
        {vorlek->cbb2, calc::kPicofaradUnits},
    };
}

QStringList entriesOf(const TComboBox* selector) {
    QStringList entries;
    for (int i = 0; i < selector->count(); ++i) entries << selector->itemText(i);
    return entries;
}

QStringList labelsOf(std::span<const calc::Unit> units) {
    QStringList labels;
    // The length is passed along, so the label needs no terminating zero.
    for (const calc::Unit& unit : units) labels << QString::fromUtf8(unit.label.data(), qsizetype(unit.label.size()));
    return labels;
}

}  // namespace

class UnitLists : public QObject {
    Q_OBJECT

private slots:
    void selectorsListTheirTable_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("labels");
        for (const auto& [selector, units] : unitSelectors())
            QTest::newRow(qPrintable(selector->objectName())) << entriesOf(selector) << labelsOf(units);
    }
    void selectorsListTheirTable() {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, labels);
        QCOMPARE(entries, labels);
    }

    // A selector added to an oscillator page must be given its table above.
    void everySelectorOfThePagesHasATable() {
        QSet<TComboBox*> checked;
        for (const auto& unit : unitSelectors()) checked.insert(unit.selector);
        for (QWidget* page : {static_cast<QWidget*>(vorlek->TabSheet1), static_cast<QWidget*>(vorlek->ts1)}) {
            // findChildren searches recursively, so a selector nested inside a group box on the
            // page is found as well.
            for (TComboBox* selector : page->findChildren<TComboBox*>()) {
                QVERIFY2(checked.contains(selector), qPrintable(selector->objectName()));
            }
        }
    }
};

QUENLOR_UI_TEST_MAIN(UnitLists)
#include "ui_unit_lists.moc"

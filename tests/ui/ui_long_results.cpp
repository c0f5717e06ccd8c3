// A result wider than its field is shown from its first character, caret
// before it, as the field is drawn: the widest results of the resistor and
// power pages, and the same fields after a text that fits.

#include <QTest>
#include <functional>

#include "Unit1.h"
#include "harness.h"

namespace {

// Puts the result into the field through the page, as the user does.
using Action = std::function<void()>;

// Each band chosen from its open list; each choice computes the group again.
Action bands(QList<TComboBox*> lists, QList<int> entries) {
    return [=] {
        ShowPage(vorlek->ts2);
        for (qsizetype at = 0; at < lists.size(); ++at) ChooseFromList(lists[at], entries[at]);
    };
}

Action power(TEdit* voltage, TEdit* resistance, TButton* calculate, const char* u, const char* r) {
    return [=] {
        ShowPage(vorlek->TabSheet3);
        TypeInto(voltage, QString::fromLatin1(u));
        TypeInto(resistance, QString::fromLatin1(r));
        QCOMPARE(Click(calculate).size(), 0u);
    };
}

// The field as drawn, from its left edge to where its right frame begins.
QImage leftPart(TEdit* field, int width) {
    return field->grab(QRect(0, 0, width, field->height())).toImage().convertToFormat(QImage::Format_RGB32);
}

// The same text drawn whole in a field of the same kind wide enough for it,
// beside the field, so that it is drawn as a field of an active window or not.
QImage drawnWhole(TEdit* field, int width) {
    TEdit whole(field->parentWidget());
    whole.setFont(field->font());
    whole.setPalette(field->palette());
    whole.setReadOnly(field->isReadOnly());
    whole.setFrame(field->hasFrame());
    whole.setText(field->text());
    whole.resize(field->fontMetrics().horizontalAdvance(field->text()) + field->width(), field->height());
    return whole.grab(QRect(0, 0, width, field->height())).toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class LongResults : public QObject {
    Q_OBJECT

private slots:
    void shownFromTheStart_data() {
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("wider");  // wider than the field: else it fits
        Tvorlek* v = vorlek;
        const QList<TComboBox*> four = {v->ComboBox4, v->ComboBox5, v->ComboBox6, v->ComboBox7};
        const QList<TComboBox*> five = {v->ComboBox8, v->ComboBox9, v->ComboBox10, v->ComboBox11, v->ComboBox12};
        // All bands white, tolerance violet: the largest value of each group.
        QTest::newRow("four bands, kilo-ohm row, fits") << bands(four, {8, 9, 9, 6}) << "Edit26" << false;
        QTest::newRow("five bands, kilo-ohm row") << bands(five, {8, 9, 9, 9, 6}) << "Edit28" << true;
        QTest::newRow("five bands, mega-ohm row") << bands(five, {8, 9, 9, 9, 6}) << "Edit30" << true;
        QTest::newRow("five bands, ohm row, fits") << bands(five, {0, 0, 0, 0, 3}) << "Edit27" << false;
        QTest::newRow("power, upper group")
            << power(v->Edit10, v->Edit11, v->Button7, "9999999", "0.0001") << "Edit12" << true;
        QTest::newRow("power, lower group")
            << power(v->Edit13, v->Edit14, v->Button3, "9999999", "0.0001") << "Edit15" << true;
        QTest::newRow("power, fits") << power(v->Edit10, v->Edit11, v->Button7, "220", "1936") << "Edit12" << false;
    }
    void shownFromTheStart() {
        QFETCH(Action, action);
        QFETCH(QString, field);
        QFETCH(bool, wider);
        TEdit* result = FieldNamed(field);
        QVERIFY(result);
        action();
        QVERIFY(!result->text().isEmpty());
        const int inside = result->width() - 4;  // the frame's right edge is left out
        QCOMPARE(result->fontMetrics().horizontalAdvance(result->text()) > inside, wider);
        QCOMPARE(result->cursorPosition(), 0);
        QVERIFY(!result->hasSelectedText());
        QCOMPARE(leftPart(result, inside), drawnWhole(result, inside));
    }
};

QUENLOR_UI_TEST_MAIN(LongResults)
#include "ui_long_results.moc"

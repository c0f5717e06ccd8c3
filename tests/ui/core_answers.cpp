/*
 * Works out what the main window should show for what its controls hold now, by giving the same
 * inputs straight to the calc functions. A list built on first use ties each calculation to its
 * page, button, inputs and a closure that reads the controls when called, so the main window must
 * exist before that first use. Tests find an entry by a control, run its answer, and compare the
 * outcome with the fields through ResultsNotShown or with a box through AnswerBox. AnswerBox and
 * Described share one text format, so an expected box and a seen one compare as plain strings.
 */
#include "core_answers.h"

#include <algorithm>
#include <exception>
#include <tuple>

#include "Unit1.h"
#include "calc/capacitor.h"
#include "calc/power.h"
#include "calc/resistor.h"
#include "calc/sg3525.h"
#include "calc/tl494.h"
#include "calc/wire.h"
#include "harness.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TEdit.h"
#include "toolkit/application_title.h"
#include "toolkit/dialogs.h"
#include "toolkit/failure_report.h"

// Catches what derives from std::exception and passes on anything else. The message goes through
// WithFullStop, so it can be compared with the box text character for character.
QString ReportedFailure(const std::function<void()>& calculation) {
    try {
        calculation();
    } catch (const std::exception& failure) {
        return QString::fromStdString(WithFullStop(failure.what()));
    }
    return {};
}

QString ResultsNotShown(const calc::Outcome& outcome) {
    // An outcome without writes counts as a difference; otherwise a calculation that stopped early
    // would pass as shown correctly.
    if (outcome.writes.empty()) return QStringLiteral("the calculation writes nothing");
    for (const calc::Write& write : outcome.writes) {
        const QString name = QString::fromStdString(write.field), text = QString::fromStdString(write.text);
        const TEdit* field = FieldNamed(name);
        // The first missing or differing field ends the comparison, so the answer names one field
        // even where several are wrong.
        if (!field) return QStringLiteral("no field %1").arg(name);
        if (field->text() != text) return QStringLiteral("%1 shows '%2', not '%3'").arg(name, field->text(), text);
    }
    return {};
}

QString PromptText(const calc::Outcome& outcome) { return outcome.stop ? ScreenText(outcome.stop->text) : QString(); }

namespace {

// The casts here and in positionOf are unchecked: the caller must pass a TEdit here and a
// TComboBox there.
std::string textOf(const QWidget* field) { return Std(static_cast<const TEdit*>(field)->text()); }
int positionOf(const QWidget* list) { return static_cast<const TComboBox*>(list)->ItemIndex(); }

bool holds(const QList<QWidget*>& widgets, const QWidget* widget) {
    return std::any_of(widgets.begin(), widgets.end(), [widget](const QWidget* each) { return each == widget; });
}

// The closures keep the window's pointer, not the texts, so an entry built once still answers for
// later input. An entry with a null button is one that recomputes on each change; the two on ts2
// share a page and are told apart by their inputs.
QList<Calculation> everyCalculation() {
    Tvorlek* v = vorlek;
    QList<Calculation> all{
        {v->TabSheet1,
         v->Button1,
         {v->Edit3, v->Edit1, v->Edit2, v->ComboBox3, v->ComboBox1, v->ComboBox2},
         [v] {
             const std::string rt = textOf(v->Edit3), rd = textOf(v->Edit1), ct = textOf(v->Edit2);
             return calc::sg3525(
                 {rt, rd, ct, positionOf(v->ComboBox3), positionOf(v->ComboBox1), positionOf(v->ComboBox2)});
         }},
        {v->ts1,
         v->btn1,
         {v->Edit16, v->Edit17, v->cbb1, v->cbb2},
         [v] {
             const std::string rt = textOf(v->Edit16), ct = textOf(v->Edit17);
             return calc::tl494({rt, ct, positionOf(v->cbb1), positionOf(v->cbb2)});
         }},
        {v->TabSheet2,
         v->Button5,
         {v->Edit6, v->Edit7},
         [v] {
             const std::string diameter = textOf(v->Edit6), strands = textOf(v->Edit7);
             return calc::wire({diameter, strands});
         }},
        {v->ts2,
         nullptr,
         {v->ComboBox4, v->ComboBox5, v->ComboBox6, v->ComboBox7},
         [v] {
             return calc::fourBand({positionOf(v->ComboBox4), positionOf(v->ComboBox5), positionOf(v->ComboBox6),
                                    positionOf(v->ComboBox7)});
         }},
        {v->ts2,
         nullptr,
         {v->ComboBox8, v->ComboBox9, v->ComboBox10, v->ComboBox11, v->ComboBox12},
         [v] {
             return calc::fiveBand({positionOf(v->ComboBox8), positionOf(v->ComboBox9), positionOf(v->ComboBox10),
                                    positionOf(v->ComboBox11), positionOf(v->ComboBox12)});
         }},
        {v->ts3, v->btn5, {v->Edit21}, [v] { return calc::capacitorCode(textOf(v->Edit21)); }},
    };
    // The two power groups differ only in their controls and constants, so one closure serves
    // both. It copies the pointers, as the loop's tuples are gone by the time it is called.
    for (const auto& [voltage, resistance, button, group] :
         {std::tuple{v->Edit10, v->Edit11, v->Button7, &calc::kFindPowerGroup},
          {v->Edit13, v->Edit14, v->Button3, &calc::kSecondPowerGroup}}) {
        all.append({v->TabSheet3, button, {voltage, resistance}, [=] {
                        const std::string u = textOf(voltage), r = textOf(resistance);
                        return calc::power(*group, u, r);
                    }});
    }
    return all;
}

QString describedBox(const QString& kind, const QString& caption, QMessageBox::Icon icon, const QString& text) {
    // The text is filled in last, so a percent sign followed by a digit inside it is not taken for
    // a placeholder.
    return QStringLiteral("%1 \"%2\" icon %3: \"%4\"").arg(kind, caption).arg(int(icon)).arg(text);
}

}  // namespace

const QList<Calculation>& Calculations() {
    // Never changed after it is built, which keeps the pointers handed out by the two lookups
    // below valid.
    static const QList<Calculation> all = everyCalculation();
    return all;
}

const Calculation* CalculationReading(const QWidget* input) {
    for (const Calculation& calculation : Calculations()) {
        if (holds(calculation.inputs, input)) return &calculation;
    }
    return nullptr;
}

const Calculation* CalculationStartedBy(const QWidget* control) {
    // An open list is a window of its own whose parent is its selector.
    for (const QWidget* widget = control; widget; widget = widget->parentWidget()) {
        for (const Calculation& calculation : Calculations()) {
            // A button counts only when it is the control itself, whereas an input also counts as
            // an ancestor: from the open list of ComboBox8 the walk climbs to ComboBox8 and finds
            // the five-band entry. Inputs of a calculation that has a button start nothing and are
            // passed over.
            if (widget == control && widget == calculation.button) return &calculation;
            if (!calculation.button && holds(calculation.inputs, widget)) return &calculation;
        }
    }
    return nullptr;
}

QString AnswerBox(const Calculation& calculation) {
    calc::Outcome outcome;
    const QString failure = ReportedFailure([&] { outcome = calculation.answer(); });
    const QString title = QString::fromStdString(ApplicationTitle());
    // Checked before the outcome, which is still empty when the answer threw and would otherwise
    // read as no box.
    if (!failure.isEmpty()) return describedBox(QStringLiteral("QMessageBox"), title, QMessageBox::Critical, failure);
    if (!outcome.stop) return {};
    const QString text = PromptText(outcome);
    switch (outcome.stop->prompt) {
        case calc::Prompt::Warning:
            return describedBox(QStringLiteral("QMessageBox"), "消息", QMessageBox::Warning, text);
        case calc::Prompt::Error:
            return describedBox(QStringLiteral("QMessageBox"), "错误", QMessageBox::Critical, text);
        case calc::Prompt::PlainMessageThenAbort:
            // The plain message has no caption or icon of its own, so it is expected under the
            // application's title.
            return describedBox(QStringLiteral("PlainMessage"), title, QMessageBox::NoIcon, text);
    }
    return {};
}

QString Described(const SeenBox& box) { return describedBox(box.kind, box.caption, box.icon, box.text); }

#include "core_answers.h"

#include <exception>

#include "harness.h"
#include "toolkit/TEdit.h"
#include "toolkit/dialogs.h"
#include "toolkit/failure_report.h"

QString ReportedFailure(const std::function<void()>& calculation) {
    try {
        calculation();
    } catch (const std::exception& failure) {
        return QString::fromStdString(WithFullStop(failure.what()));
    }
    return {};
}

QString ResultsNotShown(const calc::Outcome& outcome) {
    if (outcome.writes.empty()) return QStringLiteral("the calculation writes nothing");
    for (const calc::Write& write : outcome.writes) {
        const QString name = QString::fromStdString(write.field), text = QString::fromStdString(write.text);
        const TEdit* field = FieldNamed(name);
        if (!field) return QStringLiteral("no field %1").arg(name);
        if (field->text() != text) return QStringLiteral("%1 shows '%2', not '%3'").arg(name, field->text(), text);
    }
    return {};
}

QString PromptText(const calc::Outcome& outcome) { return outcome.stop ? ScreenText(outcome.stop->text) : QString(); }

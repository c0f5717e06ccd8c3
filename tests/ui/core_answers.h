#pragma once
// The calculations' own answer for the inputs a window test typed. A window
// test checks what the window adds: that its fields, lists and buttons reach
// the calculation, where the results land, which box shows what and where the
// focus goes. The values themselves are the calculations' tables' to check.

#include <QList>
#include <QString>
#include <functional>
#include <string>

#include "calc/outcome.h"

// A field's or a row's text, as the calculations take it.
inline std::string Std(const QString& text) { return text.toStdString(); }

// The calculation's failure as the failure report shows it; empty when it throws none.
QString ReportedFailure(const std::function<void()>& calculation);

// Empty when the main window shows every text the outcome writes in its
// field, and the outcome writes something; else what differs.
QString ResultsNotShown(const calc::Outcome& outcome);

// The text of the outcome's prompt as its box shows it; empty when there is none.
QString PromptText(const calc::Outcome& outcome);

class QWidget;
class TButton;
struct SeenBox;

// One calculation of the main window: what starts it, what it reads, and its
// answer for what its controls hold at the moment it is asked.
struct Calculation {
    QWidget* page;
    TButton* button;  // its Calculate; null where each change of an input recomputes
    QList<QWidget*> inputs;
    std::function<calc::Outcome()> answer;
};
// Every calculation of every page.
const QList<Calculation>& Calculations();
// The calculation that reads the input (a field or a list); null for none.
const Calculation* CalculationReading(const QWidget* input);
// The calculation that a key or click on the control starts: its button, or
// on a page that recomputes on each change, one of its inputs or an open list
// of one; null for none.
const Calculation* CalculationStartedBy(const QWidget* control);

// The box the calculation opens now, as Described names a seen one: its prompt,
// its failure in the failure report, or the plain message. Empty when it writes results.
QString AnswerBox(const Calculation& calculation);
QString Described(const SeenBox& box);

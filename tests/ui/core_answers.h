#pragma once
// The calculations' own answer for the inputs a window test typed. A window
// test checks what the window adds: that its fields, lists and buttons reach
// the calculation, where the results land, which box shows what and where the
// focus goes. The values themselves are the calculations' tables' to check.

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

#pragma once
// The application's failure report and the rule for its closing full stop:
// the one place where a failure that leaves an event handler is caught and
// shown. Every control runs its handlers through it.

#include <functional>
#include <string>

// Appends "." when the text is not empty and its last byte, taken unsigned,
// sorts above "."; the lead and trail bytes of a non-ASCII character always do.
std::string WithFullStop(std::string text);

// Shows the failure text in an error box modal to the whole application.
void ShowFailure(const std::string& text);

// Runs an event handler; a failure that leaves it goes to the failure report.
void HandleEvent(const std::function<void()>& handler);
// Within a catch block: reports the failure being handled.
void ReportCurrentException();

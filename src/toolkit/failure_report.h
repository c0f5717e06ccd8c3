#pragma once
// The application's failure report and the rule for its closing full stop.

#include <string>

// Appends "." when the text is not empty and its last byte, taken unsigned,
// sorts above "."; the lead and trail bytes of a non-ASCII character always do.
std::string WithFullStop(std::string text);

// Shows the failure text in an error box modal to the whole application.
void ShowFailure(const std::string& text);

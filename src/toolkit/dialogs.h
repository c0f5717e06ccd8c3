#pragma once
// Prompts and the silent failure.

#include <QString>
#include <functional>
#include <string>

class QDialog;
class QWidget;

// A text as the screen shows it: a carriage return is a line break.
QString ScreenText(const std::string& text);

// Runs a modal box; when it closes, the window that was active before is
// activated again, so that its focused control gets the keyboard back.
// whenClosed runs as the box closes, before that window is active again: a
// control it gives the focus to is the one focused then, and the only one
// a screen reader announces.
int ExecModal(QDialog& box, const std::function<void()>& whenClosed = {});

// System-style box modal to its owner: caption, text, the icon named by the
// flags (0x10 error, 0x30 warning, 0x40 information) and one OK button.
int MessageBox(QWidget* owner, const std::string& text, const std::string& caption, unsigned flags,
               const std::function<void()>& whenClosed = {});

// The plain message box: application title, no icon, one OK button that Enter
// and Esc also press; sized to its text, centred on the screen.
void ShowMessage(const std::string& text);

// The silent failure: ends the current action, and nothing is shown.
[[noreturn]] void Abort();

/*
 * Runs event handlers and turns what they throw into an error box with the exception's own text.
 * An EAbort ends the handler with nothing shown.
 */
#include "toolkit/failure_report.h"

#include <exception>

#include "numtext/failures.h"
#include "toolkit/application_title.h"
#include "toolkit/dialogs.h"

namespace {

constexpr unsigned kErrorIcon = 0x10;

}  // namespace

std::string WithFullStop(std::string text) {
    // "Disk full" gains a stop; a text ending in "." or ")" stays as it is, since neither sorts
    // above ".".
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) text += '.';
    return text;
}

void ShowFailure(const std::string& text) {
    // Owned by no window, so the box is modal to the whole application.
    MessageBox(nullptr, WithFullStop(text), ApplicationTitle(), kErrorIcon);
}

void HandleEvent(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        ReportCurrentException();
    }
}

void ReportCurrentException() {
    try {
        // Throws the current exception again to sort it by type; with none being handled, this
        // would terminate the program.
        throw;
    } catch (const EAbort&) {
    } catch (const std::exception& failure) {
        ShowFailure(failure.what());
    } catch (...) {
        ShowFailure("Unknown failure");
    }
}

#include "toolkit/failure_report.h"

#include "toolkit/TApplication.h"
#include "toolkit/dialogs.h"

namespace {

constexpr unsigned kErrorIcon = 0x10;

}  // namespace

std::string WithFullStop(std::string text) {
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) text += '.';
    return text;
}

void ShowFailure(const std::string& text) {
    // Owned by no window, so the box is modal to the whole application.
    MessageBox(nullptr, WithFullStop(text), Application->Title(), kErrorIcon);
}

#pragma once
// What a page must do after a calculation: write result texts in order, or
// stop with a prompt and move the focus. A failure is thrown instead.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace calc {

enum class Prompt {
    Warning,                // caption "消息", warning icon
    Error,                  // caption "错误", error icon
    PlainMessageThenAbort,  // plain message box, then the silent failure
};

// One field text to set; an empty text empties the field.
struct Write {
    std::string field;
    std::string text;
    bool operator==(const Write&) const = default;
};

struct Stop {
    Prompt prompt;
    std::string text;
    std::string focus;               // field that gets the focus after the prompt; empty: unchanged
    std::vector<Write> afterPrompt;  // writes done once the prompt is closed, before the focus moves
    bool operator==(const Stop&) const = default;
};

struct Outcome {
    std::vector<Write> writes;  // in the order they are written
    std::optional<Stop> stop;

    static Outcome results(std::vector<Write> writes) { return {std::move(writes), std::nullopt}; }
    static Outcome stopWith(Prompt prompt, std::string text, std::string focus, std::vector<Write> afterPrompt = {}) {
        return {{}, Stop{prompt, std::move(text), std::move(focus), std::move(afterPrompt)}};
    }
};

}  // namespace calc

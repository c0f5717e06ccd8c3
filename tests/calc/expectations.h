/*
 * Lets a test state a calculation's outcome as one value and compare it in one call. Small builder
 * functions fill an Expected with writes, a stop or a failure, and expectOutcome runs the
 * calculation and checks the result or the exception against it. Exceptions are reduced to a
 * Failure by classify, so that tables need not name exception classes. The PrintTo functions make
 * a mismatch readable in the test report.
 */
#pragma once
// What a calculation is expected to do, in a form that table rows can hold:
// write texts, stop with a prompt, or fail with a given class and message.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "calc/outcome.h"
#include "numtext/failures.h"

namespace calc {

// GoogleTest finds PrintTo through the argument's namespace, so both overloads must stay in calc
// beside the types they print.
inline void PrintTo(const Write& write, std::ostream* os) { *os << write.field << " := \"" << write.text << '"'; }

inline void PrintTo(const Stop& stop, std::ostream* os) {
    // Indexed by the enumerator's value, so the names must keep the order of calc::Prompt, and a
    // new enumerator needs a name here.
    const char* kinds[] = {"Warning", "Error", "PlainMessageThenAbort"};
    *os << kinds[static_cast<int>(stop.prompt)] << " \"" << stop.text << "\" focus \"" << stop.focus
        << "\" afterPrompt " << testing::PrintToString(stop.afterPrompt);
}

}  // namespace calc

namespace calctest {

enum class Failure { Convert, Overflow, ZeroDivide, InvalidOp, Other };

inline const char* nameOf(Failure failure) {
    switch (failure) {
        case Failure::Convert: return "EConvertError";
        case Failure::Overflow: return "EOverflow";
        case Failure::ZeroDivide: return "EZeroDivide";
        case Failure::InvalidOp: return "EInvalidOp";
        case Failure::Other: break;
    }
    return "another Exception";
}

// The casts look at the object's dynamic type, so the exception must arrive by reference. The
// first match wins; an Exception of no listed class becomes Other.
inline Failure classify(const Exception& failure) {
    if (dynamic_cast<const EConvertError*>(&failure)) return Failure::Convert;
    if (dynamic_cast<const EOverflow*>(&failure)) return Failure::Overflow;
    if (dynamic_cast<const EZeroDivide*>(&failure)) return Failure::ZeroDivide;
    if (dynamic_cast<const EInvalidOp*>(&failure)) return Failure::InvalidOp;
    return Failure::Other;
}

// The builders below set just one of writes, stop and failure. An Expected with none of them means
// a calculation that ends normally and writes nothing.
struct Expected {
    std::vector<calc::Write> writes;
    std::optional<calc::Stop> stop;
    std::optional<Failure> failure;
    // Compared only when a failure is expected and an Exception arrives.
    std::string message;
};

inline Expected writes(std::vector<calc::Write> texts) { return {std::move(texts), std::nullopt, std::nullopt, {}}; }

// Texts due after the prompt go into the Stop itself; the outer writes stay empty, which is how
// expectOutcome enforces that a stop comes without writes.
inline Expected prompt(calc::Prompt kind, std::string text, std::string focus,
                       std::vector<calc::Write> afterPrompt = {}) {
    return {{}, calc::Stop{kind, std::move(text), std::move(focus), std::move(afterPrompt)}, std::nullopt, {}};
}

inline Expected warning(std::string text, std::string focus, std::vector<calc::Write> afterPrompt = {}) {
    return prompt(calc::Prompt::Warning, std::move(text), std::move(focus), std::move(afterPrompt));
}

inline Expected error(std::string text, std::string focus) {
    return prompt(calc::Prompt::Error, std::move(text), std::move(focus));
}

inline Expected fails(Failure failure, std::string message) { return {{}, std::nullopt, failure, std::move(message)}; }

inline Expected notAFloat(const std::string& text) {
    return fails(Failure::Convert, "'" + text + "' is not a valid floating point value");
}

inline Expected notAnInteger(const std::string& text) {
    return fails(Failure::Convert, "'" + text + "' is not a valid integer value");
}

inline Expected overflow() { return fails(Failure::Overflow, "Floating point overflow"); }
inline Expected zeroDivide() { return fails(Failure::ZeroDivide, "Floating point division by zero"); }

// Runs one calculation and compares what it did with the expectation. A stop
// must come with no writes: a stopped action leaves the earlier results alone.
template <class Run>
void expectOutcome(Run run, const Expected& expected) {
    // Declared outside the try block because the comparisons after it need the result.
    calc::Outcome outcome;
    try {
        outcome = run();
    } catch (const Exception& failure) {
        if (!expected.failure) {
            ADD_FAILURE() << "unexpected " << nameOf(classify(failure)) << ": " << failure.message();
            return;
        }
        // Names are compared instead of enumerators so that a mismatch reports the class names.
        EXPECT_STREQ(nameOf(classify(failure)), nameOf(*expected.failure));
        EXPECT_EQ(failure.message(), expected.message);
        return;
    }
    if (expected.failure) {
        ADD_FAILURE() << "expected " << nameOf(*expected.failure) << " \"" << expected.message << "\", got writes "
                      << testing::PrintToString(outcome.writes) << " stop " << testing::PrintToString(outcome.stop);
        return;
    }
    // Both are compared whichever was expected, so an unexpected stop fails a row of writes, and
    // the reverse.
    EXPECT_EQ(outcome.writes, expected.writes);
    EXPECT_EQ(outcome.stop, expected.stop);
}

}  // namespace calctest

#pragma once
// The failures that number text and the page calculations raise. A failure
// that leaves an event handler is shown by the application's failure report,
// except EAbort, which ends the action silently.

#include <exception>
#include <string>
#include <utility>

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string& message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A text that cannot be read as a number.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Floating-point failures of the arithmetic environment.
class EMathError : public Exception {
public:
    using Exception::Exception;
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

// The silent failure: ends the current action, and the failure report shows nothing.
class EAbort : public Exception {
public:
    EAbort() : Exception("Operation aborted") {}
};

#pragma once

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/base/stack_trace.h"

namespace Engine {

/// The root of everything the engine and the framework throw. It remembers where it was made.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : runtime_error(message), trace_(StackTrace::Capture()) {}

    const StackTrace& Trace() const { return trace_; }

private:
    StackTrace trace_;
};

/// A caller passed a value that the operation can't take.
class ArgumentError : public Error {
public:
    explicit ArgumentError(const std::string& message, std::string argument = {})
        : Error(message), argument_(std::move(argument)) {}

    const std::string& Argument() const { return argument_; }

private:
    std::string argument_;
};

class MissingArgumentError : public ArgumentError {
public:
    explicit MissingArgumentError(const std::string& argument)
        : ArgumentError("The argument '" + argument + "' is missing", argument) {}
};

/// A wait was given up through its cancellation token. Never reported as unhandled.
class CancelledError : public Error {
public:
    CancelledError() : Error("The operation was cancelled") {}
};

// clang-format off
/// The object is not in a state that allows the call.
class InvalidOperationError : public Error { public: using Error::Error; };
/// An empty reference, or one to a destroyed object, was followed.
class MissingReferenceError : public Error { public: using Error::Error; };
class IndexError : public Error { public: using Error::Error; };
class KeyNotFoundError : public Error { public: using Error::Error; };
/// A text does not have the form that is expected.
class FormatError : public Error { public: using Error::Error; };
class OverflowError : public Error { public: using Error::Error; };
class IoError : public Error { public: using Error::Error; };
/// A content file is missing or wrong; the message names the file and the field.
class ContentError : public Error { public: using Error::Error; };
class NotImplementedError : public Error { public: using Error::Error; };
class NotSupportedError : public Error { public: using Error::Error; };
// clang-format on

/// The message of any failure.
std::string MessageOf(const std::exception_ptr& failure);
/// The exception that is being handled, as a log line shows it: a standard one by its type and message, any other as
/// "Unknown failure". Only inside a `catch` block, for a callback into game code, which may throw anything.
std::string DescribeCurrentFailure();
/// Where an `Error` was made; empty for other exceptions.
std::string StackTraceOf(const std::exception& error);

}  // namespace Engine

#pragma once

#include <exception>
#include <string_view>

#include "engine/base/enum.h"
#include "engine/base/event.h"

namespace Engine {

enum class LogType { Error, Assert, Warning, Log, Exception };
KAVEL_ENUM(LogType, Error, Assert, Warning, Log, Exception)

/// The engine's own log. Any thread.
namespace Console {

/// Errors, assertions and exceptions carry a stack trace. A context object is named on the output, and can only be
/// given on the main thread.
void Write(LogType type, std::string_view text, const Object* context = nullptr);
inline void Log(std::string_view text) { Write(LogType::Log, text); }
inline void Warning(std::string_view text) { Write(LogType::Warning, text); }
inline void Error(std::string_view text) { Write(LogType::Error, text); }
/// The exception's type and message, with the trace of where it was made.
void Exception(const std::exception& error);

/// Every message (text, stack trace, type), on the thread that logged it. What a listener logs itself is written but
/// not raised again, and its failure is dropped: neither can feed back into the log.
Event<std::string_view, std::string_view, LogType>& MessageReceived();

/// Whether messages go to the standard streams: plain ones to the output, the rest to the error stream. On at first.
void SetOutputEnabled(bool enabled);

/// Logs a failure that no caller will see, and counts it. A cancellation is neither logged nor counted.
void ReportUnhandled(const std::exception_ptr& failure);
int UnhandledCount();

}  // namespace Console

/// Calls back into game code as the engine does: a failure is reported as unhandled, and the caller goes on.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (...) {
        Console::ReportUnhandled(std::current_exception());
    }
}

}  // namespace Engine

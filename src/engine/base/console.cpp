/*
 * Turns each log call into one message on a standard stream and one raise of a shared event.
 * `Write` and `Exception` settle the trace and hand over to `Publish`, which prints first and then
 * tells the listeners. `ReportUnhandled` sorts a captured failure by type, sends it down the same
 * path and counts it. The output switch and the counter are shared by all threads; the guard
 * against re-entry is per thread.
 */
#include "engine/base/console.h"

#include <cstdio>

#include "engine/base/errors.h"
#include "engine/base/format.h"
#include "engine/base/immortal.h"

namespace Engine::Console {
namespace {

struct Listeners {
    Event<std::string_view, std::string_view, LogType> messageReceived;
};

std::atomic<bool> outputEnabled = true;
std::atomic<int> unhandledCount = 0;
// Per thread, so that a listener that logs is held back only on its own thread.
thread_local bool raising = false;

void Print(LogType type, std::string_view text, std::string_view trace, const Object* context) {
    std::string line(text);
    if (context != nullptr) line += " [" + context->ToString() + "]";
    if (!trace.empty()) line.append("\n").append(trace);
    line += '\n';
    std::FILE* stream = type == LogType::Log ? stdout : stderr;
    // One write for the whole message, trace included, so that output from other threads can't
    // land in the middle of it.
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fflush(stream);
}

void Publish(LogType type, std::string_view text, std::string_view trace, const Object* context) {
    if (outputEnabled) Print(type, text, trace, context);
    // An old value of true means that this thread is already inside `Raise`: the nested message
    // ends here, and the flag stays set for the outer call to clear.
    if (std::exchange(raising, true)) return;
    try {
        MessageReceived().Raise(text, trace, type);
    } catch (...) {
        // Logging never fails its caller, and a report would come straight back here.
    }
    raising = false;
}

}  // namespace

void Write(LogType type, std::string_view text, const Object* context) {
    if (type == LogType::Log || type == LogType::Warning) return Publish(type, text, {}, context);
    Publish(type, text, StackTrace::Capture().ToString(), context);
}

void Exception(const std::exception& error) {
    const std::string trace = StackTraceOf(error);
    // An exception that is not an `Error` carries no trace, so the stack of this call stands in.
    Publish(LogType::Exception, ToText(error), trace.empty() ? StackTrace::Capture().ToString() : trace, nullptr);
}

Event<std::string_view, std::string_view, LogType>& MessageReceived() { return Immortal<Listeners>().messageReceived; }

void SetOutputEnabled(bool enabled) { outputEnabled = enabled; }

void ReportUnhandled(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const CancelledError&) {
        // This handler must come before the one for `std::exception`, its base, and it returns
        // before the count goes up.
        return;
    } catch (const std::exception& error) {
        Exception(error);
    } catch (...) {
        Write(LogType::Exception, MessageOf(failure));
    }
    ++unhandledCount;
}

int UnhandledCount() { return unhandledCount; }

}  // namespace Engine::Console

/*
 * Collects the engine's log messages in a list while the console's own output is off. Messages may
 * come from any thread, so the list is used only under the mutex, and the queries work on a copy
 * from Entries.
 */
#include "support/log_capture.h"

#include <algorithm>

#include "engine/base/text.h"

namespace Testing {

using namespace Engine;

LogCapture::LogCapture() {
    Console::SetOutputEnabled(false);
    subscription_ = Console::MessageReceived().Subscribe([this](auto text, auto stackTrace, LogType type) {
        const std::scoped_lock lock(mutex_);
        entries_.push_back({std::string(text), std::string(stackTrace), type});
    });
}

// `subscription_` is declared last and so is destroyed first, before the list and the mutex that
// its handler uses.
LogCapture::~LogCapture() { Console::SetOutputEnabled(true); }

std::vector<LogCapture::Entry> LogCapture::Entries() const {
    const std::scoped_lock lock(mutex_);
    return entries_;
}

std::vector<std::string> LogCapture::Texts() const {
    std::vector<std::string> texts;
    for (const Entry& entry : Entries()) texts.push_back(entry.text);
    return texts;
}

std::vector<std::string> LogCapture::Errors() const {
    std::vector<std::string> texts;
    for (const Entry& entry : Entries()) {
        // Whatever is neither a plain message nor a warning counts as an error.
        if (entry.type != LogType::Log && entry.type != LogType::Warning) texts.push_back(entry.text);
    }
    return texts;
}

int LogCapture::Count(std::string_view part) const {
    return static_cast<int>(std::ranges::count_if(Texts(), [&](const auto& text) { return Contains(text, part); }));
}

void LogCapture::Clear() {
    const std::scoped_lock lock(mutex_);
    entries_.clear();
}

}  // namespace Testing

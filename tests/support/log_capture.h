#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/console.h"

namespace Testing {

/// Keeps what the engine's log gets, from any thread, in place of printing it.
class LogCapture {
public:
    struct Entry {
        std::string text;
        std::string stackTrace;
        Engine::LogType type;
    };

    LogCapture();
    ~LogCapture();

    std::vector<Entry> Entries() const;
    std::vector<std::string> Texts() const;
    /// The texts of errors, assertions and exceptions.
    std::vector<std::string> Errors() const;
    /// How many messages hold `part`.
    int Count(std::string_view part) const;
    bool Has(std::string_view part) const { return Count(part) != 0; }
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    Engine::ScopedSubscription subscription_;
};

}  // namespace Testing

#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "engine/base/console.h"
#include "engine/base/format.h"

namespace Framework::inline Logs {

/// The one handler behind all loggers; it passes their lines to the engine's console. In GM builds it also appends
/// every message of that console to a daily file, and broadcasts it. Any thread.
class LogHandler {
public:
    static constexpr int REMAIN_FILES_COUNT = 15;
    static constexpr std::string_view LOG_FOLDER = "logs";
    static constexpr std::string_view LOG_EXT = ".log";

    /// Switches the daily files and the broadcast on.
    static std::atomic<bool> IsGM;
    /// (text, stack trace, type), on the thread that logged the message.
    static Engine::Event<std::string_view, std::string_view, Engine::LogType>& logMessageReceivedThreaded();

    /// Makes the log folder, or prunes it to the newest files.
    LogHandler();

    void LogFormat(Engine::LogType logType, const Engine::Object* context, std::string_view format,
                   Engine::FormatArgs args);
    /// For a line that is formatted already.
    void LogLine(Engine::LogType logType, const Engine::Object* context, std::string_view line) {
        Engine::Console::Write(logType, line, context);
    }
    void LogException(const std::exception& exception, const Engine::Object* context);

private:
    void PruneFolder() const;
    void OnLogMessageReceivedThreaded(std::string_view condition, std::string_view stacktrace, Engine::LogType type);

    std::string directory_;
    Engine::ScopedSubscription subscription_;
};

}  // namespace Framework::inline Logs

/*
 * A line from a logger goes to the engine's console and comes back through the subscription made
 * in the constructor, as do messages that other code writes there. While `IsGM` is set, each of
 * them is posted for appending to the day's file, then raised to the listeners at once.
 */
#include "framework/core/logs/log_handler.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/base/application.h"
#include "engine/base/date_time.h"
#include "engine/base/errors.h"
#include "engine/base/files.h"
#include "engine/base/immortal.h"
#include "framework/core/threading/one_thread_synchronization_context.h"

using namespace Engine;

namespace Framework::inline Logs {
namespace {

struct Broadcast {
    Event<std::string_view, std::string_view, LogType> event;
};

/// A failure is dropped: reporting it would come back here.
void ToFile(const std::string& directory, const std::string& log) {
    // Read once for both the name and the stamp, so that a line written at midnight can't carry
    // the time of another day than its file. It is the time of writing, not of logging.
    const DateTime now = DateTime::Now();
    std::ofstream file(Format("{0}/{1:yyyy-MM-dd}{2}", directory, now, LogHandler::LOG_EXT), std::ios::app);
    file << Format("[{0:HH:mm:ss}] {1}\n", now, log);
}

}  // namespace

std::atomic<bool> LogHandler::IsGM = false;

Event<std::string_view, std::string_view, LogType>& LogHandler::logMessageReceivedThreaded() {
    return Immortal<Broadcast>().event;
}

LogHandler::LogHandler() : directory_(JoinPath(Application::Host().persistentDataPath, LOG_FOLDER)) {
    subscription_ = Console::MessageReceived().Subscribe([this](auto condition, auto stacktrace, auto type) {
        OnLogMessageReceivedThreaded(condition, stacktrace, type);
    });
    if (Application::Host().persistentDataPath.empty()) return;  // A program without a home, such as a tool.
    try {
        // False means that the folder was there already; a new one has nothing to prune.
        if (!std::filesystem::create_directories(directory_)) PruneFolder();
    } catch (const std::filesystem::filesystem_error&) {
        // The console still gets every line.
    }
}

void LogHandler::PruneFolder() const {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(directory_)) {
        if (entry.is_regular_file() && entry.path().extension() == LOG_EXT) files.push_back(entry.path());
    }
    std::ranges::sort(files);  // Their names are dates.
    // Adding to `i` instead of subtracting from the size keeps the unsigned arithmetic from
    // wrapping when there are fewer than 15 files. With 17 files, indexes 0 and 1 go, the two
    // oldest.
    for (std::size_t i = 0; i + REMAIN_FILES_COUNT < files.size(); ++i) std::filesystem::remove(files[i]);
}

void LogHandler::LogFormat(LogType logType, const Object* context, std::string_view format, FormatArgs args) {
    std::string line;
    AppendFormat(line, format, args);
    LogLine(logType, context, line);
}

void LogHandler::LogException(const std::exception& exception, const Object* context) {
    LogLine(LogType::Error, context, std::string(exception.what()) + "\n" + StackTraceOf(exception));
}

void LogHandler::OnLogMessageReceivedThreaded(std::string_view condition, std::string_view stacktrace, LogType type) {
    if (!IsGM) return;
    // The task runs later, when the views may have ended, so it takes its own copies of the text
    // and the directory.
    Utils::OneThreadSynchronizationContext::Instance().Post(
        [directory = directory_, log = Format("{0}\n{1}", condition, stacktrace)] { ToFile(directory, log); });
    logMessageReceivedThreaded().Raise(condition, stacktrace, type);
}

}  // namespace Framework::inline Logs

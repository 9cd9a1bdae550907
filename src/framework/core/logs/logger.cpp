/*
 * Turns a message that has passed its logger's level into one prefixed line for the handler that
 * all loggers share. The severity is settled first, then a serial number is taken, then the line
 * is built.
 */
#include "framework/core/logs/logger.h"

#include "engine/async/main_loop.h"
#include "engine/base/immortal.h"
#include "engine/base/text.h"
#include "framework/core/logs/log_handler.h"

using namespace Engine;

namespace Framework::inline Logs {
namespace {

// Indexed by `LEVEL`, so the letters must keep the order of its values.
constexpr std::string_view kLevelLetters = "DIWEFU";

LogHandler& Handler() { return Immortal<LogHandler>(); }

bool IsAboutMissingContent(std::string_view text) {
    return Contains(text, "Failed to load asset !") || Contains(text, "File Not Exists");
}

}  // namespace

Logger Logger::Create(std::string_view category, LEVEL level, Engine::Color color, Ref<Object> context) {
    // Makes the handler before any logger exists, so it is already listening to the console when
    // the first line is written.
    Handler();
    return {ToUpper(category), level, color, context};
}

const Object* Logger::Context() const {
    return context_.Id() != ObjectId{} && MainLoop::IsMainThread() ? context_.Get() : nullptr;
}

void Logger::LogFormat(LogType type, LEVEL logLevel, std::string_view text, FormatArgs args) {
    if (logLevel == LEVEL::ERROR && IsAboutMissingContent(text)) {
        type = LogType::Warning;
        logLevel = LEVEL::WARN;
        // The caller compared the level as an error, so the lowered one is checked again, before a
        // serial number is spent on it.
        if (logLevel < level_) return;
    }
    const std::uint32_t serial = sn_.fetch_add(1, std::memory_order_relaxed);
    const bool showSn = level_ < LEVEL::WARN;

    std::string line;
    line.reserve(category_.size() + text.size() + 64);
    line += '[';
    if (showSn) {
        AppendText(line, serial, "0000");
        line += '-';
    }
    line += kLevelLetters[static_cast<int>(logLevel)];
    line += '-';
    line += category_;
    // A logger at `DEBUG` writes a prefix like [0007-W-NET]#, one at `WARN` just [W-NET].
    line += showSn ? "]#" : "]";
    if (args.empty()) {
        line.append(" ").append(text);
    } else {
        AppendFormat(line += ": ", text, args);
    }
    Handler().LogLine(type, Context(), line);
}

void Logger::Exception(const std::exception& error) { Handler().LogException(error, Context()); }

}  // namespace Framework::inline Logs

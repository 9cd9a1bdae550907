/*
 * Each call builds one finished text and passes it to the debug logger as a message without
 * arguments. The coloured, format and many-argument forms all end in the plain form of their
 * severity, so a change to that one reaches them all.
 */
#pragma once

#include "framework/core/logs/log.h"
#include "framework/core/logs/text_extensions.h"

/// A console-style face on `Log::Debug`. Texts are written as they stand, and a context is ignored. Any thread.
namespace Framework::inline Logs::LogHelper {

using Context = Engine::Ref<Engine::Object>;

std::string GetFormatString(const auto& msg, Engine::Color color) {
    // The message goes in as an argument, not as part of the format, so braces in it are left
    // alone.
    return Engine::Format("<color=#{0}>{1}</color>", ColorExtension::ToHtmlStringRGB(color), msg);
}

/// Each argument's printed form, followed by a blank.
std::string GetLogString(const auto&... args) {
    // The empty string starts the fold, so a call without arguments gives an empty text.
    return (std::string() + ... + (ObjectExtension::ToString2(args) + " "));
}

void Log(const auto& message, Context = {}) { Logs::Log::Debug().D(message); }
void Log(const auto& message, Engine::Color color) { Log(GetFormatString(message, color)); }
// Formatted here and then passed on alone, so braces that an argument brought in aren't parsed a
// second time.
void LogFormat(std::string_view format, const auto&... args) { Log(Engine::Format(format, args...)); }
void log(const auto&... args) { Log(GetLogString(args...)); }

void LogWarning(const auto& message, Context = {}) { Logs::Log::Debug().W(message); }
void LogWarning(const auto& message, Engine::Color color) { LogWarning(GetFormatString(message, color)); }
void LogWarningFormat(std::string_view format, const auto&... args) { LogWarning(Engine::Format(format, args...)); }
void warn(const auto&... args) { LogWarning(GetLogString(args...)); }

void LogError(const auto& message, Context = {}) { Logs::Log::Debug().E(message); }
void LogError(const auto& msg, Engine::Color color) { LogError(GetFormatString(msg, color)); }
void LogErrorFormat(std::string_view format, const auto&... args) { LogError(Engine::Format(format, args...)); }
void error(const auto&... args) { LogError(GetLogString(args...)); }

}  // namespace Framework::inline Logs::LogHelper

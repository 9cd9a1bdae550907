#pragma once

#include <string>
#include <string_view>

#include "engine/base/console.h"

/// One entry of the log console.
struct LogData {
    LogData(std::string_view logString, std::string_view stackTrace, Engine::LogType type)
        : LogString(logString), StackTrace(stackTrace), Type(type) {}

    std::string LogString;
    std::string StackTrace;
    Engine::LogType Type;
    int Count = 1;  ///< How many messages are folded into the entry.
};

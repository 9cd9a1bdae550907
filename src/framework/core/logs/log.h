#pragma once

#include "framework/core/logs/logger.h"

/// The category loggers, made together when the first is used: `Log::Startup().I("Took {0} ms", elapsed)`.
/// Any thread.
namespace Framework::inline Logs::Log {

struct Loggers {
    Logger Editor = Logger::Create("Editor", LEVEL::DEBUG);
    Logger Debug = Logger::Create("Debug", LEVEL::DEBUG);
    Logger Startup = Logger::Create("Startup", LEVEL::DEBUG);
    Logger Reddot = Logger::Create("Reddot", LEVEL::WARN);
    Logger System = Logger::Create("System", LEVEL::WARN);
    Logger AutoPatch = Logger::Create("AutoPatch", LEVEL::WARN);
    Logger Widgets = Logger::Create("Widgets", LEVEL::WARN);
    Logger Flowchart = Logger::Create("Flowchart", LEVEL::WARN);
    Logger Net = Logger::Create("Net", LEVEL::WARN);
    Logger Pack = Logger::Create("Pack", LEVEL::DEBUG);
};

Loggers& Shared();

/// Keeps the reference, so that a dropped message costs no call into the library.
inline Loggers& All() {
    static Loggers& loggers = Shared();
    return loggers;
}

inline Logger& Editor() { return All().Editor; }
inline Logger& Debug() { return All().Debug; }
inline Logger& Startup() { return All().Startup; }
inline Logger& Reddot() { return All().Reddot; }
inline Logger& System() { return All().System; }
inline Logger& AutoPatch() { return All().AutoPatch; }
inline Logger& Widgets() { return All().Widgets; }
inline Logger& Flowchart() { return All().Flowchart; }
inline Logger& Net() { return All().Net; }
inline Logger& Pack() { return All().Pack; }

}  // namespace Framework::inline Logs::Log

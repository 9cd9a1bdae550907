/*
 * Gives all callers the same set of loggers.
 */
#include "framework/core/logs/log.h"

#include "engine/base/immortal.h"

Framework::Log::Loggers& Framework::Log::Shared() { return Engine::Immortal<Loggers>(); }

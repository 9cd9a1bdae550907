#pragma once

#include <functional>
#include <string>

#include "engine/async/task.h"

/// Main thread only.
namespace Framework::TaskHelper {

extern std::string ModuleName;

/// Calls `task` and awaits it. The name only labels the call.
Engine::Task<> WithWatch(std::string name, std::function<Engine::Task<>()> task);

/// Runs the batch of `TaskManager::Instance`, with `progress` listening for as long as it lasts.
Engine::Task<> StartTask(std::function<void(float)> progress = {});

}  // namespace Framework::TaskHelper

#pragma once

#include <functional>
#include <string>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"

/// Main thread only.
namespace Framework::TaskHelper {

extern std::string ModuleName;

/// Calls `task` and awaits it. The name only labels the call.
Engine::Task<> WithWatch(std::string name, std::function<Engine::Task<>()> task);

/// Runs the batch of `TaskManager::Instance`, with `progress` listening for as long as it lasts. Cancelling `token`
/// cancels the batch, and `progress` hears nothing more, also while the batch's tasks are still ending.
Engine::Task<> StartTask(std::function<void(float)> progress = {}, Engine::CancellationToken token = {});

}  // namespace Framework::TaskHelper

#include "framework/core/tasks/task_helper.h"

#include "framework/core/logs/log.h"
#include "framework/core/tasks/task_manager.h"

using namespace Engine;

namespace Framework {

std::string TaskHelper::ModuleName;

Task<> TaskHelper::WithWatch(std::string, std::function<Task<>()> task) { co_await task(); }

Task<> TaskHelper::StartTask(std::function<void(float)> progress, CancellationToken token) {
    ScopedSubscription listening;
    if (progress) {
        // A cancelled batch is over, though its tasks may still be ending: what the manager reports then is another's.
        listening = TaskManager::Instance().OnProgress.Subscribe([progress = std::move(progress), token](float ratio) {
            if (!token.IsCancelled()) progress(ratio);
        });
    }
    try {
        co_await TaskManager::Instance().ExecuteAsync(token);
    } catch (const CancelledError&) {
        Log::Startup().E("Task Cancelled");
    }
}

}  // namespace Framework

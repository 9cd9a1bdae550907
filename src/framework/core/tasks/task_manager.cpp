#include "framework/core/tasks/task_manager.h"

#include <algorithm>

#include "engine/base/immortal.h"
#include "engine/base/scope_exit.h"
#include "framework/core/logs/log.h"

using namespace Engine;

namespace Framework {
namespace {

constexpr float kMinWeight = 0.001f;

/// Starts the parallel jobs, runs the sequential ones in turn, then waits for the parallel ones.
Task<> RunJobs(std::vector<std::function<Task<>()>> parallel, std::vector<std::function<Task<>()>> sequential,
               CancellationToken token) {
    std::vector<Task<>> started;
    for (const auto& job : parallel) started.push_back(job());
    const Task<> together = WhenAll(std::move(started));
    for (const auto& job : sequential) {
        if (token.IsCancelled()) break;
        co_await job();
    }
    try {
        co_await together;
    } catch (const CancelledError&) {
        if (!token.IsCancelled()) throw;
    }
}

}  // namespace

class TaskManager::TaskRunner final : public ITaskRunner {
public:
    TaskRunner(std::shared_ptr<TaskContext> context, TaskManager& manager, Engine::CancellationToken token)
        : context_(std::move(context)), manager_(manager), token_(std::move(token)) {}

    const std::string& Name() const override { return context_->Name; }
    float Total() const override { return context_->Total; }
    float Progress() const override { return progress_; }
    Engine::CancellationToken CancellationToken() const override { return token_; }
    bool IsCompleted() const { return completed_; }

    void AddProgress(float amount) override {
        amount = std::min(amount, Total() - progress_);
        if (token_.IsCancelled() || !(amount > 0)) return;
        progress_ += amount;
        manager_.ReportProgress(Name(), amount);
    }

    Task<> CompleteAsync() override {
        if (completed_ || token_.IsCancelled()) co_return;
        completed_ = true;
        // The task is counted even when a progress listener throws.
        const ScopeExit counting([this] { manager_.CompleteTask(Name()); });
        AddProgress(Total() - progress_);
    }

private:
    std::shared_ptr<TaskContext> context_;
    TaskManager& manager_;
    Engine::CancellationToken token_;
    float progress_ = 0;
    bool completed_ = false;
};

TaskManager::TaskGroup& TaskManager::TaskGroup::AddTask(const std::string& taskName, TaskFunctionAsync taskFunc,
                                                        bool parallel, float total) {
    tasks_->push_back(Instance().RegisterTask(taskName, std::move(taskFunc), parallel, total));
    return *this;
}

TaskManager& TaskManager::Instance() { return Immortal<TaskManager>(); }

float TaskManager::Percentage() const { return totalWeight_ > 0 ? Clamp01(currentProgress_ / totalWeight_) : 1; }

bool TaskManager::IsRunning() const { return !isAborted_ && batchCts_ && !batchCts_->IsCancelled(); }

void TaskManager::Reset() {
    if (IsRunning()) throw InvalidOperationError("Cannot reset while running");
    tasks_.Clear();
    groups_.clear();
    totalWeight_ = currentProgress_ = 0;
    completedCount_ = 0;
    isAborted_ = false;
    DropBatchSource();
}

void TaskManager::DropBatchSource() {
    if (const auto source = std::exchange(batchCts_, std::nullopt)) source->Cancel();
}

void TaskManager::AddTask(const std::string& name, TaskFunctionAsync task, bool parallel, float total) {
    TaskGroup group;
    group.tasks_->push_back(RegisterTask(name, std::move(task), parallel, total));
    AddTask(std::move(group));
}

std::shared_ptr<TaskManager::TaskContext> TaskManager::RegisterTask(const std::string& name, TaskFunctionAsync task,
                                                                    bool parallel, float total) {
    if (IsRunning()) throw InvalidOperationError("Cannot add tasks while running");
    if (name.empty()) throw ArgumentError("Task name cannot be null or empty", "name");
    if (!task) throw MissingArgumentError("task");
    if (tasks_.Contains(name)) throw ArgumentError("Task '" + name + "' exists");
    const float weight = total > kMinWeight ? total : kMinWeight;
    totalWeight_ += total;
    return tasks_[name] = std::make_shared<TaskContext>(TaskContext{name, std::move(task), parallel, weight});
}

Task<> TaskManager::ExecuteAsync(CancellationToken externalToken) {
    if (isAborted_) throw InvalidOperationError("Aborted. Call Reset() first");
    if (tasks_.empty()) {
        OnComplete.Raise();
        co_return;
    }
    const int batchId = ++batchId_;
    DropBatchSource();
    const CancellationToken token = batchCts_.emplace(externalToken).Token();
    currentProgress_ = 0;
    completedCount_ = 0;

    std::vector<std::function<Task<>()>> parallel, sequential;
    for (const TaskGroup& group : groups_) {
        (group.IsParallel() ? parallel : sequential).push_back([=, this] { return ExecuteAsyncGroup(group, token); });
    }
    co_await RunJobs(std::move(parallel), std::move(sequential), token);

    // After a reset, or the start of another batch, the manager's state is no longer this batch's.
    const auto isCurrent = [&] { return batchCts_ && batchId == batchId_; };
    const ScopeExit ending([&] {
        if (isCurrent()) DropBatchSource();
    });
    if (isCurrent() && !isAborted_ && completedCount_ >= tasks_.size()) OnComplete.Raise();
}

Task<> TaskManager::ExecuteAsyncGroup(TaskGroup group, CancellationToken token) {
    std::vector<std::function<Task<>()>> parallel, sequential;
    for (const auto& context : *group.tasks_) {
        context->BatchId = batchId_;
        if (context->IsParallel) {
            parallel.push_back([=, this] { return RunInSlotAsync(context, token); });
        } else {
            sequential.push_back([=, this] { return RunTaskAsync(context, token); });
        }
    }
    return RunJobs(std::move(parallel), std::move(sequential), token);
}

Task<> TaskManager::RunInSlotAsync(std::shared_ptr<TaskContext> context, CancellationToken token) {
    co_await parallelSemaphore_.Acquire(token);
    const ScopeExit releasing([this] { parallelSemaphore_.Release(); });
    co_await RunTaskAsync(context, token);
}

Task<> TaskManager::RunTaskAsync(std::shared_ptr<TaskContext> context, CancellationToken token) {
    const int batchId = batchId_;
    if (context->BatchId != batchId || token.IsCancelled()) co_return;
    const auto runner = std::make_shared<TaskRunner>(context, *this, token);
    std::exception_ptr error;
    try {
        co_await context->TaskFunc(runner, token);
        co_await runner->CompleteAsync();
    } catch (const CancelledError&) {
        if (!token.IsCancelled()) error = std::current_exception();
    } catch (...) {
        error = std::current_exception();
    }
    if (error && !runner->IsCompleted()) ErrorTask(*context, batchId, error);
}

bool TaskManager::IsInBatch(const std::string& name) const {
    const auto* context = tasks_.Find(name);
    return context != nullptr && (*context)->BatchId == batchId_;
}

void TaskManager::ReportProgress(const std::string& name, float amount) {
    if (!IsInBatch(name)) return;
    currentProgress_ = std::min(currentProgress_ + amount, totalWeight_);
    OnProgress.Raise(Percentage());
}

void TaskManager::CompleteTask(const std::string& name) {
    if (IsInBatch(name)) ++completedCount_;
}

void TaskManager::ErrorTask(const TaskContext& context, int batchId, const std::exception_ptr& error) {
    if (batchCts_ && batchId == batchId_) {  // A straggler of an earlier batch must not abort the present one.
        isAborted_ = true;
        batchCts_->Cancel();
        OnError.Raise(error);
    }
    Log::System().E("Task '" + context.Name + "' failed: " + MessageOf(error));
}

}  // namespace Framework

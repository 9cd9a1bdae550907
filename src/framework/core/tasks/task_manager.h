#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/cancellation.h"
#include "engine/async/semaphore.h"
#include "engine/async/task.h"
#include "engine/base/ordered_map.h"

namespace Framework {

/// What a running task knows of itself, and how it reports.
class ITaskRunner {
public:
    virtual ~ITaskRunner() = default;

    virtual const std::string& Name() const = 0;
    /// The task's weight.
    virtual float Total() const = 0;
    /// The weight reported so far.
    virtual float Progress() const = 0;
    virtual Engine::CancellationToken CancellationToken() const = 0;
    virtual void AddProgress(float amount) = 0;
    /// A task that simply returns is completed too.
    virtual Engine::Task<> CompleteAsync() = 0;
};

using TaskFunctionAsync = std::function<Engine::Task<>(std::shared_ptr<ITaskRunner>, Engine::CancellationToken)>;
using TaskProgressEvent = Engine::Event<float>;
using TaskErrorEvent = Engine::Event<const std::exception_ptr&>;
using TaskCompleteEvent = Engine::Event<>;

/// Runs one batch of named, weighted tasks at a time. Parallel groups start at once, then the sequential ones run in
/// order; the tasks of a group do likewise, with at most four parallel tasks running. Main thread only.
class TaskManager {
public:
    struct TaskContext {
        std::string Name;
        TaskFunctionAsync TaskFunc;
        bool IsParallel = false;
        float Total = 1;
        int BatchId = 0;
    };

    /// Copies share their tasks, so a group may be filled before or after it is added.
    class TaskGroup {
    public:
        explicit TaskGroup(bool parallel = false) : parallel_(parallel) {}

        bool IsParallel() const { return parallel_; }
        /// Registers the task with `TaskManager::Instance`.
        TaskGroup& AddTask(const std::string& taskName, TaskFunctionAsync taskFunc, bool parallel = false,
                           float total = 1);

    private:
        friend class TaskManager;
        using Tasks = std::vector<std::shared_ptr<TaskContext>>;

        bool parallel_;
        std::shared_ptr<Tasks> tasks_ = std::make_shared<Tasks>();
    };

    TaskProgressEvent OnProgress;
    /// Only when every task has completed.
    TaskCompleteEvent OnComplete;
    TaskErrorEvent OnError;

    static TaskManager& Instance();

    float Percentage() const;
    bool IsRunning() const;
    void Reset();

    void AddTask(TaskGroup group) { groups_.push_back(std::move(group)); }
    void AddTask(const std::string& name, TaskFunctionAsync task, bool parallel = false, float total = 1);

    /// A failing task aborts the batch, which then ends normally and needs a `Reset`. The tasks' token is cancelled
    /// when the batch ends, whichever way. The manager must outlive the batch.
    Engine::Task<> ExecuteAsync(Engine::CancellationToken externalToken = {});

private:
    class TaskRunner;
    static constexpr int kMaxParallel = 4;

    std::shared_ptr<TaskContext> RegisterTask(const std::string& name, TaskFunctionAsync task, bool parallel,
                                              float total);
    Engine::Task<> ExecuteAsyncGroup(TaskGroup group, Engine::CancellationToken token);
    Engine::Task<> RunInSlotAsync(std::shared_ptr<TaskContext> context, Engine::CancellationToken token);
    Engine::Task<> RunTaskAsync(std::shared_ptr<TaskContext> context, Engine::CancellationToken token);
    bool IsInBatch(const std::string& name) const;
    void ReportProgress(const std::string& name, float amount);
    void CompleteTask(const std::string& name);
    void ErrorTask(const TaskContext& context, int batchId, const std::exception_ptr& error);
    void DropBatchSource();

    Engine::Semaphore parallelSemaphore_{kMaxParallel};
    Engine::OrderedMap<std::string, std::shared_ptr<TaskContext>> tasks_;
    std::vector<TaskGroup> groups_;
    int batchId_ = 0;
    float totalWeight_ = 0;
    float currentProgress_ = 0;
    std::size_t completedCount_ = 0;
    bool isAborted_ = false;
    std::optional<Engine::CancellationSource> batchCts_;
};

}  // namespace Framework

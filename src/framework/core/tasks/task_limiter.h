#pragma once

#include <memory>
#include <type_traits>

#include "engine/async/semaphore.h"
#include "engine/base/scope_exit.h"

namespace Framework {

/// Lets only so many jobs run at once; the others wait their turn. Jobs may outlive it. Main thread only.
class TaskLimiter {
public:
    explicit TaskLimiter(int maxParallel) : semaphore_(std::make_shared<Engine::Semaphore>(maxParallel)) {}

    /// `taskFactory` returns a task. It is never called when `token` is cancelled during the wait.
    template <class Factory>
    std::invoke_result_t<Factory> Run(Factory taskFactory, Engine::CancellationToken token = {}) {
        const auto semaphore = semaphore_;
        co_await semaphore->Acquire(token);
        const Engine::ScopeExit releasing([&] { semaphore->Release(); });
        co_return co_await taskFactory();
    }

private:
    std::shared_ptr<Engine::Semaphore> semaphore_;
};

}  // namespace Framework

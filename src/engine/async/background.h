#pragma once

#include <cstdint>
#include <exception>
#include <functional>

#include "engine/async/task.h"

namespace Engine {

/// A task that another thread ends. It is only a ticket, so any thread may copy and drop it; the task itself stays on
/// the main thread, and is abandoned when the application quits first.
class ThreadCompletion {
public:
    /// Main thread only, both.
    ThreadCompletion();
    Task<> GetTask() const;

    /// Any thread. The waiters go on with the next frame's continuations.
    void Complete(std::exception_ptr failure = nullptr) const;

private:
    std::uint64_t id_;
};

/// Runs blocking work, such as reading or hashing a file, on a worker thread; its failure is the task's. The work is
/// also dropped there, so it must capture nothing that belongs to the main thread.
Task<> RunInBackground(std::function<void()> work);

}  // namespace Engine

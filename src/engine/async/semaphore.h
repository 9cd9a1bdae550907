#pragma once

#include <deque>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"

namespace Engine {

/// A number of slots that tasks wait for, first come, first served. Main thread only.
class Semaphore {
public:
    /// Throws `ArgumentError` for fewer than one slot.
    explicit Semaphore(int slots);

    /// Ends when the caller has a slot. Cancelled while it waits, it fails at once and takes none.
    Task<> Acquire(CancellationToken token = {});
    /// Gives a slot back; the longest waiter goes on inside this call.
    void Release();

private:
    std::deque<CompletionSource<>> waiters_;
    int slots_;
    int free_;
    bool releasing_ = false;
};

}  // namespace Engine

/*
 * Suspended coroutines, routines and posted callbacks go on here, at two points that the frame
 * loop calls. `RunContinuations` steps routines, runs posted callbacks and then resumes the
 * next-frame queue; `RunEndOfFrame` does the same for the end of the frame, without callbacks.
 * Awaiting only puts a handle in a queue, and `Delay` is a loop over `NextFrame`. Only the posted
 * callbacks are shared between threads, under the mutex.
 */
#include "engine/async/main_loop.h"

#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/async/routine.h"
#include "engine/base/console.h"
#include "engine/base/immortal.h"

namespace Engine {
namespace {

/// Coroutines in the order they began to wait, each with the first frame in which it may go on.
class WaitQueue {
public:
    void Add(std::coroutine_handle<> waiter, std::uint64_t frame) { waiting_.push_back({waiter, frame}); }

    void ResumeDue() {
        // Frames never decrease along the queue, so the due entries are at its front. Their number
        // is fixed before the first resume: in frame 7, a coroutine that waits again is entered
        // for 8 and stays behind.
        const auto due = std::ranges::find_if(waiting_, [](const Entry& e) { return e.frame > Time::FrameCount(); }) -
                         waiting_.begin();
        // A resumed coroutine may add an entry and reallocate the vector, hence the index instead
        // of an iterator.
        for (std::ptrdiff_t i = 0; i < due; ++i) std::exchange(waiting_[i].waiter, {}).resume();
        waiting_.erase(waiting_.begin(), waiting_.begin() + due);
    }

private:
    struct Entry {
        std::coroutine_handle<> waiter;
        std::uint64_t frame;
    };

    std::vector<Entry> waiting_;
};

struct Loop {
    const std::thread::id mainThread = std::this_thread::get_id();
    WaitQueue nextFrame;
    WaitQueue endOfFrame;
    std::mutex postedMutex;
    std::vector<std::function<void()>> posted;
};

// Makes the loop during static initialization, so that `mainThread` is not the thread of whoever
// happens to post first.
[[maybe_unused]] const Loop& madeOnTheLoadingThread = Immortal<Loop>();

void RunPosted(Loop& loop) {
    std::vector<std::function<void()>> posted;
    {
        const std::scoped_lock lock(loop.postedMutex);
        // Callbacks run outside the lock, so they can post again without a deadlock; what they
        // post waits for the next call.
        posted.swap(loop.posted);
    }
    for (auto& callback : posted) Guarded(std::exchange(callback, nullptr));
}

}  // namespace

void NextFrame::await_suspend(std::coroutine_handle<> waiter) const {
    Immortal<Loop>().nextFrame.Add(waiter, Time::FrameCount() + 1);
}

// Frame 0 is always past, so the entry is due in the next pass, but not in one that is already
// resuming.
void EndOfFrame::await_suspend(std::coroutine_handle<> waiter) const { Immortal<Loop>().endOfFrame.Add(waiter, 0); }

Task<> Delay(double seconds, Clock clock, CancellationToken token) {
    token.ThrowIfCancelled();
    const double due = Time::Now(clock) + seconds;
    // Waits at least one frame, even for 0 seconds. When the token is cancelled in the frame that
    // the time is up, the cancellation wins.
    do {
        co_await NextFrame();
        token.ThrowIfCancelled();
    } while (!Time::HasReached(due, clock));
}

bool MainLoop::IsMainThread() { return std::this_thread::get_id() == Immortal<Loop>().mainThread; }

void MainLoop::Post(std::function<void()> callback) {
    auto& loop = Immortal<Loop>();
    const std::scoped_lock lock(loop.postedMutex);
    loop.posted.push_back(std::move(callback));
}

void MainLoop::RunContinuations() {
    auto& loop = Immortal<Loop>();
    Detail::StepRoutines(false);
    RunPosted(loop);
    loop.nextFrame.ResumeDue();
}

void MainLoop::RunEndOfFrame() {
    Detail::StepRoutines(true);
    Immortal<Loop>().endOfFrame.ResumeDue();
}

}  // namespace Engine

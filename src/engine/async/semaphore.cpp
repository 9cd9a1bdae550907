#include "engine/async/semaphore.h"

namespace Engine {

Semaphore::Semaphore(int slots) : slots_(slots), free_(slots) {
    if (slots < 1) throw ArgumentError("A semaphore needs at least one slot", "slots");
}

Task<> Semaphore::Acquire(CancellationToken token) {
    token.ThrowIfCancelled();
    if (free_ > 0 && waiters_.empty()) {
        --free_;
        co_return;
    }
    const CompletionSource<> turn = waiters_.emplace_back();
    const ScopedSubscription cancelling = token.OnCancel([turn] { turn.SetCancelled(); });
    co_await turn.GetTask();
}

void Semaphore::Release() {
    if (free_ == slots_) throw InvalidOperationError("The semaphore has no slot to take back");
    ++free_;
    // A waiter that is done at once releases in turn: the outermost call serves them all, so the stack stays flat.
    if (std::exchange(releasing_, true)) return;
    while (free_ > 0 && !waiters_.empty()) {
        const CompletionSource<> turn = std::move(waiters_.front());
        waiters_.pop_front();
        if (turn.IsDone()) continue;
        --free_;
        turn.SetResult();
    }
    releasing_ = false;
}

}  // namespace Engine

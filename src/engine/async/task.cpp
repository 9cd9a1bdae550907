/*
 * A task's waiters are settled here: finishing resumes them, abandoning destroys them. Rethrowing
 * a failure marks it as observed, and the destructor reports one that never was, unless it is a
 * cancellation. `WhenAll` is built on plain awaiting.
 */
#include "engine/async/task.h"

#include "engine/base/console.h"
#include "engine/base/immortal.h"

namespace Engine {
namespace {

struct Listeners {
    Event<const std::exception_ptr&> unobservedFailure;
};

bool IsCancellation(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const CancelledError&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

Event<const std::exception_ptr&>& UnobservedTaskFailure() { return Immortal<Listeners>().unobservedFailure; }

namespace Detail {

TaskStateBase::~TaskStateBase() {
    if (!failure || observed_ || IsCancellation(failure)) return;
    Guarded([this] { UnobservedTaskFailure().Raise(failure); });
    Console::ReportUnhandled(failure);
}

void TaskStateBase::AddWaiter(std::coroutine_handle<> waiter) {
    if (status_ == Status::Abandoned) return waiter.destroy();
    waiters_.push_back(waiter);
}

void TaskStateBase::Finish() {
    // Set before resuming, because a waiter's `Result` throws unless the task is done.
    status_ = Status::Done;
    for (const auto waiter : std::exchange(waiters_, {})) waiter.resume();
}

void TaskStateBase::Abandon() {
    // A completion source's producer calls this on destruction even after the task is done.
    if (status_ != Status::Pending) return;
    status_ = Status::Abandoned;
    for (const auto waiter : std::exchange(waiters_, {})) waiter.destroy();
}

void TaskStateBase::RethrowFailure() {
    observed_ = true;
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Detail

Task<> CompletedTask() { co_return; }

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr first;
    // The tasks are already running, so awaiting them in turn does not serialize them. Going on
    // after a failure marks later ones as observed too.
    for (const Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            // Only a cancellation is replaced: cancelled, A, B gives A.
            if (!first || IsCancellation(first)) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

}  // namespace Engine

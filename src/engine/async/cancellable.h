#pragma once

#include <type_traits>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"

namespace Engine {
namespace Detail {

template <class T>
Task<> Forward(Task<T> task, CompletionSource<T> outcome) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            outcome.SetResult();
        } else {
            outcome.SetResult(co_await task);
        }
    } catch (...) {
        outcome.SetFailure(std::current_exception());
    }
}

}  // namespace Detail

/// The outcome of `task`, or a `CancelledError` as soon as `token` is cancelled, inside that call. The task itself
/// runs on, and what it gives then is dropped. Main thread only.
template <class T>
Task<T> WithCancellation(Task<T> task, CancellationToken token) {
    token.ThrowIfCancelled();
    const CompletionSource<T> outcome;
    const ScopedSubscription cancelling = token.OnCancel([outcome] { outcome.SetCancelled(); });
    Detail::Forward(std::move(task), outcome).Forget();
    co_return co_await outcome.GetTask();
}

}  // namespace Engine

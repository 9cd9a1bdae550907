#pragma once

#include <coroutine>
#include <functional>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/async/time.h"

namespace Engine {

/// `co_await NextFrame()` goes on after the `Update` step of the next frame. It allocates nothing.
struct [[nodiscard]] NextFrame : std::suspend_always {
    void await_suspend(std::coroutine_handle<> waiter) const;
};

/// `co_await EndOfFrame()` goes on after the frame is drawn.
struct [[nodiscard]] EndOfFrame : std::suspend_always {
    void await_suspend(std::coroutine_handle<> waiter) const;
};

/// Ends in the first later frame in which the time has passed; fails with `CancelledError` in the first one in which
/// the token is cancelled.
Task<> Delay(double seconds, Clock clock = Clock::Scaled, CancellationToken token = {});

namespace MainLoop {

/// The main thread is the one that loaded the engine. Any thread may ask.
bool IsMainThread();
/// Runs a callback on the main thread, with the next frame's continuations. Any thread may post.
void Post(std::function<void()> callback);

/// For the frame loop: posted callbacks, due routines and waiting tasks.
void RunContinuations();
void RunEndOfFrame();

}  // namespace MainLoop
}  // namespace Engine

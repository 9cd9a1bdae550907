#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/async/task.h"
#include "engine/async/time.h"

namespace Engine {

/// What a routine waits for: `co_yield Wait::Frame();`.
struct Wait {
    bool endOfFrame = false;
    double seconds = 0;
    Clock clock = Clock::Scaled;

    /// Until after the `Update` step of the next frame.
    static Wait Frame() { return {}; }
    /// Until the frame is drawn; from there, until the next one is.
    static Wait EndOfFrame() { return {.endOfFrame = true}; }
    /// Until the first later frame in which the time has passed.
    static Wait Seconds(double seconds, Clock clock = Clock::Scaled) { return {.seconds = seconds, .clock = clock}; }
};

/// A frame-stepped coroutine. Unlike a task it does nothing until it is started, and it can be stopped at any wait.
/// Its steps allocate nothing. Main thread only.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;
        std::exception_ptr failure;

        promise_type() = default;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(Wait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        void await_transform() = delete;  ///< A routine can't `co_await`.
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine() {
        if (handle_) handle_.destroy();
    }

private:
    friend class RunningRoutine;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

namespace Detail {
/// Steps the routines that wait for this part of the frame.
void StepRoutines(bool endOfFrame);
}  // namespace Detail

/// A shared handle to a routine that the main loop steps. Dropping it does not stop the routine.
class RunningRoutine {
public:
    RunningRoutine() = default;
    /// Takes the routine over without running it, so that the handle can be stored before the first step.
    explicit RunningRoutine(Routine routine);

    /// Runs the first step at once. A failure ends the routine and is reported as unhandled.
    void Start() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;
    bool IsRunning() const;

private:
    struct State;
    friend void Detail::StepRoutines(bool);
    friend Task<> RunRoutine(Routine);

    std::shared_ptr<State> state_;
};

/// Starts a routine that belongs to no component. The task ends with it, and gets its failure.
Task<> RunRoutine(Routine routine);

}  // namespace Engine

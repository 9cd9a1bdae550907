#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/errors.h"
#include "engine/base/event.h"

namespace Engine {

template <class T = void>
class Task;

/// Raised with the failure of a task that nobody awaited, just before it is logged as unhandled.
Event<const std::exception_ptr&>& UnobservedTaskFailure();

namespace Detail {

/// What a task's producer and its waiters share. It owns the coroutines that wait for it.
class TaskStateBase {
public:
    ~TaskStateBase();

    bool IsDone() const { return status_ == Status::Done; }
    void AddWaiter(std::coroutine_handle<> waiter);
    /// Marks the task done and resumes its waiters.
    void Finish();
    /// The task can never end: its waiters are destroyed, so that what they hold is released.
    void Abandon();
    void RethrowFailure();

    std::exception_ptr failure;

private:
    enum class Status : char { Pending, Done, Abandoned };

    std::vector<std::coroutine_handle<>> waiters_;
    Status status_ = Status::Pending;
    bool observed_ = false;
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

/// The side that ends a task. Destroyed without having done so, it abandons the task.
template <class T>
struct TaskProducer {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    TaskProducer() = default;
    TaskProducer(const TaskProducer&) = delete;
    ~TaskProducer() {
        if (state) state->Abandon();
    }
};

template <class T>
struct PromiseResult : TaskProducer<T> {
    template <class Value = T>
    void return_value(Value&& value) {
        this->state->value.emplace(std::forward<Value>(value));
    }
};

template <>
struct PromiseResult<void> : TaskProducer<void> {
    void return_void() {}
};

template <class T>
struct Promise : PromiseResult<T> {
    /// The coroutine's arguments are gone before a waiter goes on.
    struct Ending : std::suspend_always {
        void await_suspend(std::coroutine_handle<Promise> coroutine) noexcept {
            const auto state = std::move(coroutine.promise().state);
            coroutine.destroy();
            state->Finish();
        }
    };

    Promise() = default;
    Task<T> get_return_object() { return Task<T>(this->state); }
    std::suspend_never initial_suspend() { return {}; }
    Ending final_suspend() noexcept { return {}; }
    void unhandled_exception() { this->state->failure = std::current_exception(); }
};

}  // namespace Detail

/// A coroutine that starts at once, runs to its first wait and continues on the main loop. It runs on whether or not
/// anyone keeps the `Task`, which is a shared handle that any number of coroutines may await. A failure that nobody
/// awaits is logged as unhandled. Main thread only.
///
/// Coroutines take their arguments by value, and coroutine lambdas capture nothing. A member coroutine of an engine
/// object keeps a `Ref` to it and checks that after every wait.
template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = Detail::Promise<T>;

    explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : state_(std::move(state)) {}

    bool IsDone() const { return state_->IsDone(); }
    bool HasFailed() const { return IsDone() && state_->failure; }

    /// The result of a task that is done, or its failure thrown again. A result that can't be copied is moved out.
    T Result() const {
        if (!IsDone()) throw InvalidOperationError("The task is not done");
        state_->RethrowFailure();
        if constexpr (std::is_copy_constructible_v<T>) {
            return *state_->value;
        } else if constexpr (!std::is_void_v<T>) {
            return std::move(*state_->value);
        }
    }

    /// Says that nobody is going to await the task.
    void Forget() const {}

    bool await_ready() const { return IsDone(); }
    void await_suspend(std::coroutine_handle<> waiter) const { state_->AddWaiter(waiter); }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<Detail::TaskState<T>> state_;
};

/// A task that is ended by a call, inside which its waiters go on. Copies share the task. When the last copy is
/// dropped before that call, the waiters are destroyed where they wait. Main thread only.
template <class T = void>
class CompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(producer_->state); }
    bool IsDone() const { return producer_->state->IsDone(); }

    /// Each of these returns false, and does nothing, when the task has ended already.
    template <class... Value>
    bool SetResult(Value&&... value) const {
        if (IsDone()) return false;
        const auto state = producer_->state;  // A waiter may destroy this source.
        state->value.emplace(std::forward<Value>(value)...);
        state->Finish();
        return true;
    }
    bool SetFailure(std::exception_ptr failure) const {
        if (IsDone()) return false;
        const auto state = producer_->state;
        state->failure = std::move(failure);
        state->Finish();
        return true;
    }
    bool SetCancelled() const { return SetFailure(std::make_exception_ptr(CancelledError())); }

private:
    std::shared_ptr<Detail::TaskProducer<T>> producer_ = std::make_shared<Detail::TaskProducer<T>>();
};

Task<> CompletedTask();

template <class T>
Task<T> CompletedTask(T result) {
    co_return std::move(result);
}

/// Ends when all the tasks have ended. Fails with the first failure in list order, a cancellation coming last.
Task<> WhenAll(std::vector<Task<>> tasks);

}  // namespace Engine

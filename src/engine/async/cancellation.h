#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "engine/base/event.h"

namespace Engine {
namespace Detail {

struct CancellationState {
    std::atomic<bool> cancelled = false;
    Event<> listeners;
    ScopedSubscription link;
};

}  // namespace Detail

/// Tells an operation that its result is no longer wanted. The default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    /// Any thread may ask.
    bool IsCancelled() const { return state_ && state_->cancelled; }
    /// Throws `CancelledError`.
    void ThrowIfCancelled() const;
    /// Calls back inside `Cancel`, or at once when that is over.
    [[nodiscard]] ScopedSubscription OnCancel(std::function<void()> callback) const;

private:
    friend class CancellationSource;

    std::shared_ptr<Detail::CancellationState> state_;
};

/// Hands out a token and cancels it. Copies share the token; dropping a source cancels nothing. Main thread only.
class CancellationSource {
public:
    /// A source that is also cancelled when `linked` is.
    explicit CancellationSource(const CancellationToken& linked);
    CancellationSource();

    CancellationToken Token() const { return token_; }
    bool IsCancelled() const { return token_.IsCancelled(); }
    void Cancel() const;

private:
    CancellationToken token_;
};

}  // namespace Engine

/*
 * A source and its tokens share one state, whose flag is set once and whose listeners then run
 * inside `Cancel`.
 */
#include "engine/async/cancellation.h"

#include "engine/base/console.h"
#include "engine/base/errors.h"

namespace Engine {
namespace {

/// Takes the state by value, as a listener may destroy the source.
void CancelState(std::shared_ptr<Detail::CancellationState> state) {
    // The flag is set before the listeners run, so they already see the token as cancelled, and a
    // nested `Cancel` returns here.
    if (!state || state->cancelled.exchange(true)) return;
    state->listeners.Raise();
    state->listeners.Clear();
}

}  // namespace

void CancellationToken::ThrowIfCancelled() const {
    if (IsCancelled()) throw CancelledError();
}

ScopedSubscription CancellationToken::OnCancel(std::function<void()> callback) const {
    if (!state_) return {};
    if (!IsCancelled()) return state_->listeners.Subscribe([callback = std::move(callback)] { Guarded(callback); });
    // Runs unguarded, so what a late callback throws reaches the caller.
    callback();
    return {};
}

CancellationSource::CancellationSource() { token_.state_ = std::make_shared<Detail::CancellationState>(); }

CancellationSource::CancellationSource(const CancellationToken& linked) : CancellationSource() {
    // The weak pointer keeps the parent's listener from prolonging this state's life. If `linked`
    // is already cancelled, the new source starts out cancelled.
    token_.state_->link = linked.OnCancel([state = std::weak_ptr(token_.state_)] { CancelState(state.lock()); });
}

void CancellationSource::Cancel() const { CancelState(token_.state_); }

}  // namespace Engine

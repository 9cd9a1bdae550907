/*
 * Keeps an event's listeners in a shared vector that is swapped under a spin lock. `Add` builds a
 * new vector from a snapshot and tries again if another thread replaced the list meanwhile.
 * Unsubscribing only clears the listener's flag; the dead entry stays until the next `Add` filters
 * it out or the list is cleared.
 */
#include "engine/base/event.h"

#include <algorithm>
#include <iterator>
#include <thread>

namespace Engine {
namespace Detail {
namespace {

/// Held only while one pointer is copied, which is too short to be worth a mutex in every event.
class SpinLock {
public:
    explicit SpinLock(std::atomic_flag& flag) : flag_(flag) {
        while (flag_.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
    }
    ~SpinLock() { flag_.clear(std::memory_order_release); }

private:
    std::atomic_flag& flag_;
};

}  // namespace

ListenerList::Snapshot ListenerList::Take() const {
    const SpinLock lock(locked_);
    return listeners_;
}

bool ListenerList::Replace(const Snapshot& expected, Snapshot replacement) {
    const SpinLock lock(locked_);
    // Compares pointers, not contents. The caller's snapshot keeps the old vector alive, so a new
    // one can't turn up at the same address.
    if (listeners_ != expected) return false;
    // The swap leaves the old list in the parameter, which outlives the lock, so no listener is
    // destroyed while the lock is held.
    listeners_.swap(replacement);
    changes_.fetch_add(1, std::memory_order_release);
    return true;
}

void ListenerList::Add(std::shared_ptr<Listener> listener) {
    while (true) {
        const Snapshot old = Take();
        auto next = std::make_shared<std::vector<std::shared_ptr<Listener>>>();
        if (old) std::ranges::copy_if(*old, std::back_inserter(*next), &Listener::IsLive);
        // Copied, not moved, because a lost race runs the loop again and needs it once more.
        next->push_back(listener);
        if (Replace(old, std::move(next))) return;
    }
}

void ListenerList::Clear() {
    Snapshot old;
    {
        const SpinLock lock(locked_);
        old.swap(listeners_);
        changes_.fetch_add(1, std::memory_order_release);
    }
    if (!old) return;
    // A raise that is already walking a snapshot checks this flag before each call, so the
    // listeners it has not reached yet stay silent.
    for (const auto& listener : *old) listener->subscribed = false;
}

std::size_t ListenerList::LiveCount() const {
    const Snapshot listeners = Take();
    return listeners ? std::ranges::count_if(*listeners, &Listener::IsLive) : 0;
}

}  // namespace Detail

void Subscription::Unsubscribe() {
    // The handle is emptied first, so a second call does nothing, and a listener that is already
    // gone fails to lock.
    if (const auto listener = std::exchange(listener_, {}).lock()) listener->subscribed = false;
}

bool Subscription::IsActive() const {
    const auto listener = listener_.lock();
    return listener && listener->IsLive();
}

}  // namespace Engine

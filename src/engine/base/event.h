#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/object.h"

namespace Engine {
namespace Detail {

struct Listener {
    std::atomic<bool> subscribed = true;
    ObjectId owner;

    bool IsLive() const { return subscribed.load() && (owner.generation == 0 || owner.IsAlive()); }
};

/// A list that is replaced, never changed, so that raising walks a snapshot and holds no lock.
class ListenerList {
public:
    using Snapshot = std::shared_ptr<const std::vector<std::shared_ptr<Listener>>>;

    ListenerList() = default;
    ListenerList(ListenerList&& other) noexcept : listeners_(std::move(other.listeners_)) {}
    ~ListenerList() { Clear(); }

    Snapshot Take() const;
    /// Counts the replacements, so that a caller holding a snapshot can tell that it is out of date.
    std::uint32_t Changes() const { return changes_.load(std::memory_order_acquire); }
    void Add(std::shared_ptr<Listener> listener);
    void Clear();
    std::size_t LiveCount() const;

private:
    bool Replace(const Snapshot& expected, Snapshot replacement);

    mutable std::atomic_flag locked_;
    std::atomic<std::uint32_t> changes_ = 0;  ///< Beside the flag, where it costs no room. It may wrap.
    Snapshot listeners_;
};

}  // namespace Detail

/// Names one listener of an event. Dropping it leaves the listener subscribed; it may outlive the event.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Detail::Listener> listener) : listener_(std::move(listener)) {}

    void Unsubscribe();
    bool IsActive() const;

private:
    std::weak_ptr<Detail::Listener> listener_;
};

/// A subscription that ends with this object, or when another is assigned.
class ScopedSubscription {
public:
    ScopedSubscription() = default;
    ScopedSubscription(Subscription subscription) : subscription_(std::move(subscription)) {}
    ScopedSubscription(ScopedSubscription&&) noexcept = default;
    ScopedSubscription& operator=(ScopedSubscription other) noexcept {
        std::swap(subscription_, other.subscription_);
        return *this;
    }
    ~ScopedSubscription() { Unsubscribe(); }

    void Unsubscribe() { subscription_.Unsubscribe(); }
    bool IsActive() const { return subscription_.IsActive(); }

private:
    Subscription subscription_;
};

/// A multicast event. While it is raised, listeners may subscribe (they hear the next one), unsubscribe (they hear no
/// more) and destroy the event. Any thread may use it, unless a listener is tied to an object.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// An empty handler subscribes nothing.
    Subscription Subscribe(Handler handler) { return Add({}, std::move(handler)); }
    /// The subscription ends when `owner` is destroyed, so the handler may capture it.
    Subscription Subscribe(const Object& owner, Handler handler) { return Add(owner.Id(), std::move(handler)); }

    /// Calls the listeners in the order they subscribed. A failure reaches the caller and skips the rest.
    void Raise(Args... args) const {
        if (const auto listeners = listeners_.Take()) Call(*listeners, args...);
    }

    /// Raises the event once a call, like `Raise`, for a caller that raises it many times in a row: the listeners are
    /// looked up again only after they changed. One thread uses it, and the event must outlive it.
    class Series {
    public:
        explicit Series(const Event& event) : list_(event.listeners_) {}

        void Raise(Args... args) {
            if (const std::uint32_t changes = list_.Changes(); !taken_ || changes != changes_) {
                changes_ = changes;
                listeners_ = list_.Take();
                taken_ = true;
            }
            if (listeners_) Event::Call(*listeners_, args...);
        }

    private:
        const Detail::ListenerList& list_;
        Detail::ListenerList::Snapshot listeners_;
        std::uint32_t changes_ = 0;
        bool taken_ = false;
    };

    void Clear() { listeners_.Clear(); }
    std::size_t ListenerCount() const { return listeners_.LiveCount(); }
    bool HasListeners() const { return ListenerCount() != 0; }

private:
    struct Listener : Detail::Listener {
        Handler handler;
    };

    static void Call(const std::vector<std::shared_ptr<Detail::Listener>>& listeners, Args... args) {
        for (const auto& listener : listeners) {
            if (listener->IsLive()) static_cast<const Listener&>(*listener).handler(args...);
        }
    }

    Subscription Add(ObjectId owner, Handler handler) {
        if (!handler) return {};
        auto listener = std::make_shared<Listener>();
        listener->owner = owner;
        listener->handler = std::move(handler);
        listeners_.Add(listener);
        return Subscription(listener);
    }

    Detail::ListenerList listeners_;
};

}  // namespace Engine

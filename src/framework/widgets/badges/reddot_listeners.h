#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

/// A callback for a badge's count. Copies are the same listener: keep one to unsubscribe with.
class ReddotListener {
public:
    template <std::invocable<bool, int> Callback>
    ReddotListener(Callback callback) : callback_(std::make_shared<Function>(std::move(callback))) {}

    /// Calls back with (count > 0, count).
    void Tell(int count) const;
    bool operator==(const ReddotListener&) const = default;

private:
    using Function = std::function<void(bool active, int count)>;

    std::shared_ptr<const Function> callback_;
};

/// The listeners of one count. While they are told, they may subscribe, unsubscribe and change the count; the last
/// thing that each hears is always the count as it stands.
class ReddotListeners {
public:
    void Add(ReddotListener listener);
    /// Takes out its latest subscription, if it has one.
    void Remove(const ReddotListener& listener);
    void Tell(int count);

private:
    std::vector<std::shared_ptr<const ReddotListener>> listeners_;
    unsigned round_ = 0;
};

#include "framework/widgets/badges/reddot_listeners.h"

#include <algorithm>

void ReddotListener::Tell(int count) const {
    const auto running = callback_;  // It may drop the last copy of itself.
    (*running)(count > 0, count);
}

void ReddotListeners::Add(ReddotListener listener) {
    listeners_.push_back(std::make_shared<ReddotListener>(std::move(listener)));
}

void ReddotListeners::Remove(const ReddotListener& listener) {
    const auto found =
        std::find_if(listeners_.rbegin(), listeners_.rend(), [&](const auto& held) { return *held == listener; });
    if (found != listeners_.rend()) listeners_.erase(std::next(found).base());
}

void ReddotListeners::Tell(int count) {
    const unsigned round = ++round_;
    for (const auto& subscribed :
         std::vector<std::weak_ptr<const ReddotListener>>(listeners_.begin(), listeners_.end())) {
        if (round != round_) return;  // A listener changed the count, and everyone has heard the newer one.
        if (const ReddotListener* listener = subscribed.lock().get()) listener->Tell(count);
    }
}

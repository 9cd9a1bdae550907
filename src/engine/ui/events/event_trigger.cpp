/*
 * Tells whether an event has listeners by a lookup that, unlike On, creates no entry.
 */
#include "engine/ui/events/event_trigger.h"

namespace Engine {

KAVEL_REGISTER(EventTrigger)

bool EventTrigger::Handles(UiEventType type) const {
    const auto found = events_.find(type);
    return found != events_.end() && found->second.HasListeners();
}

}  // namespace Engine

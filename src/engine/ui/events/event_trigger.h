#pragma once

#include <map>

#include "engine/base/event.h"
#include "engine/ui/events/pointer_event.h"

namespace Engine {

/// Hands its object's pointer events to callbacks. It counts as a handler only of the events that have a listener, so
/// the others pass on to the objects above.
class EventTrigger : public Component {
public:
    Event<PointerEvent&>& On(UiEventType type) { return events_[type]; }
    bool Handles(UiEventType type) const;

private:
    std::map<UiEventType, Event<PointerEvent&>> events_;
};

}  // namespace Engine

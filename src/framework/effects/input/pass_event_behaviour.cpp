#include "framework/effects/input/pass_event_behaviour.h"

#include "engine/base/scope_exit.h"
#include "engine/ui/events/event_system.h"

using namespace Engine;

KAVEL_REGISTER(PassEventBehaviour)

void PassEventBehaviour::PassEvent(PointerEvent& event, UiEventType type) {
    passing_ = true;
    const ScopeExit done([this] { passing_ = false; });
    for (const RaycastHit& hit : Canvases::Raycast(event.position)) {
        if (hit.object == event.hit.object || hit.object == &Owner()) continue;
        // In a stack of these, the event must not go back up to one that it has come through.
        const auto other = hit.object->GetComponent<PassEventBehaviour>();
        if (!other || !other->passing_) return EventSystem::Send(hit.object, type, event);
    }
}

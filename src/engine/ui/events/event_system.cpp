/*
 * Delivers pointer events to the components of scene objects and keeps the one selected object.
 * FindHandler climbs the parents to choose a target, and Send calls the handlers on that object
 * alone; both ask Handles, so the same rule decides at both steps. SetSelected stores the new
 * object before it sends anything, so handlers already see the new selection.
 */
#include "engine/ui/events/event_system.h"

#include <array>

#include "engine/base/console.h"
#include "engine/ui/events/event_trigger.h"

namespace Engine::EventSystem {
namespace {

/// How one type of event reaches a component.
struct Route {
    bool (*accepts)(Component&);
    void (*call)(Component&, PointerEvent&);
};

template <class Handler, void (Handler::*Method)(PointerEvent&)>
constexpr Route kRoute{
    // The handler interfaces do not derive from Component, so only a dynamic_cast can cross from
    // one to the other.
    [](Component& component) { return dynamic_cast<Handler*>(&component) != nullptr; },
    [](Component& component, PointerEvent& event) { (dynamic_cast<Handler&>(component).*Method)(event); }};

/// In the order of `UiEventType`.
constexpr std::array kRoutes{
    kRoute<PointerEnterHandler, &PointerEnterHandler::OnPointerEnter>,
    kRoute<PointerExitHandler, &PointerExitHandler::OnPointerExit>,
    kRoute<PointerDownHandler, &PointerDownHandler::OnPointerDown>,
    kRoute<PointerUpHandler, &PointerUpHandler::OnPointerUp>,
    kRoute<PointerClickHandler, &PointerClickHandler::OnPointerClick>,
    kRoute<PotentialDragHandler, &PotentialDragHandler::OnPotentialDrag>,
    kRoute<BeginDragHandler, &BeginDragHandler::OnBeginDrag>,
    kRoute<DragHandler, &DragHandler::OnDrag>,
    kRoute<EndDragHandler, &EndDragHandler::OnEndDrag>,
    kRoute<ScrollHandler, &ScrollHandler::OnScroll>,
    kRoute<SelectHandler, &SelectHandler::OnSelect>,
    kRoute<DeselectHandler, &DeselectHandler::OnDeselect>,
};

// A new event type needs its entry in `kRoutes` at the same position as in the enum; a type past
// the end of the table throws here.
const Route& RouteOf(UiEventType type) { return kRoutes.at(static_cast<std::size_t>(type)); }

bool Handles(Component& component, UiEventType type) {
    if (!component.IsActiveAndEnabled()) return false;
    const auto* trigger = dynamic_cast<EventTrigger*>(&component);
    return trigger != nullptr ? trigger->Handles(type) : RouteOf(type).accepts(component);
}

Ref<SceneObject> selected;

}  // namespace

void Send(Ref<SceneObject> object, UiEventType type, PointerEvent& event) {
    if (!object) return;
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
        // Tested as each component's turn comes, since a handler called earlier in this loop may
        // have destroyed or disabled it.
        if (!component || !Handles(*component, type)) continue;
        const auto trigger = component.As<EventTrigger>();
        Guarded([&] { trigger ? trigger->On(type).Raise(event) : RouteOf(type).call(*component, event); });
    }
}

Ref<SceneObject> FindHandler(Ref<SceneObject> object, UiEventType type) {
    for (Ref<Transform> at = object ? &object->GetTransform() : nullptr; at; at = at->Parent()) {
        for (const auto& component : at->Owner().Components()) {
            if (Handles(*component, type)) return at->Owner();
        }
    }
    return {};
}

Ref<SceneObject> Selected() { return selected; }

void SetSelected(Ref<SceneObject> object, PointerEvent cause) {
    if (object.Get() == selected.Get()) return;
    Send(std::exchange(selected, object), UiEventType::Deselect, cause);
    if (selected == object) Send(object, UiEventType::Select, cause);  // Unless a handler chose yet another.
}

}  // namespace Engine::EventSystem

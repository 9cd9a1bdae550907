#include "framework/effects/triggers/event_trigger_listener.h"

#include "engine/ui/canvas/rect_mapping.h"
#include "engine/ui/events/event_system.h"

using namespace Engine;

namespace {

template <class Listener>
Ref<EventTriggerListener> Find(SceneObject& object, bool readOnly) {
    const Ref<Listener> existing = object.GetComponent<Listener>();
    return existing || readOnly ? existing : object.AddComponent<Listener>();
}

}  // namespace

KAVEL_REGISTER(PointerEnterEventTriggerListener)
KAVEL_REGISTER(PointerExitEventTriggerListener)
KAVEL_REGISTER(PointerDownEventTriggerListener)
KAVEL_REGISTER(PointerUpEventTriggerListener)
KAVEL_REGISTER(PointerClickEventTriggerListener)
KAVEL_REGISTER(DragEventTriggerListener)
KAVEL_REGISTER(DeselectEventTriggerListener)
KAVEL_REGISTER(BeginDragEventTriggerListener)
KAVEL_REGISTER(EndDragEventTriggerListener)

Ref<EventTriggerListener> EventTriggerListener::Get(Ref<SceneObject> sceneObject, UiEventType type, bool readOnly) {
    using enum UiEventType;
    switch (type) {
        case PointerEnter:
            return Find<PointerEnterEventTriggerListener>(*sceneObject, readOnly);
        case PointerExit:
            return Find<PointerExitEventTriggerListener>(*sceneObject, readOnly);
        case PointerDown:
            return Find<PointerDownEventTriggerListener>(*sceneObject, readOnly);
        case PointerUp:
            return Find<PointerUpEventTriggerListener>(*sceneObject, readOnly);
        case PointerClick:
            return Find<PointerClickEventTriggerListener>(*sceneObject, readOnly);
        case Drag:
            return Find<DragEventTriggerListener>(*sceneObject, readOnly);
        case Deselect:
            return Find<DeselectEventTriggerListener>(*sceneObject, readOnly);
        case BeginDrag:
            return Find<BeginDragEventTriggerListener>(*sceneObject, readOnly);
        case EndDrag:
            return Find<EndDragEventTriggerListener>(*sceneObject, readOnly);
        default:
            return {};
    }
}

void EventTriggerListener::AddEventListener(const std::function<void()>&) {
    throw NotImplementedError("A listener's action must take the event");
}

void PointerClickEventTriggerListener::OnPointerClick(PointerEvent& event) {
    EventSystem::SetSelected(Owner(), event);
    Invoke(event);
}

void PointerClickEventTriggerListener::OnPointerClickAuto() {
    PointerEvent event;
    event.position = event.pressPosition = WorldToScreenPoint(GetTransform().Position(), Camera::Main());
    OnPointerClick(event);
}

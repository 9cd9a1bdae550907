#pragma once

#include "engine/ui/events/pointer_event.h"

/// Turns the mouse and the touches into events at the start of every frame; `UiEventType` says who gets which, and
/// `Canvases::Raycast` finds what lies under a pointer. A handler may destroy anything. Main thread only.
namespace Engine::EventSystem {

/// How many pixels a pressed pointer moves before it drags.
inline constexpr float kDragThreshold = 10;

/// Calls every enabled handler of the event on that one object. A handler's failure is reported as unhandled.
void Send(Ref<SceneObject> object, UiEventType type, PointerEvent& event);
/// The nearest object at or above `object` with an enabled handler of the event.
Ref<SceneObject> FindHandler(Ref<SceneObject> object, UiEventType type);

/// The object that has the focus. It loses it to another, or when a press lands outside it.
Ref<SceneObject> Selected();
/// Sends `Deselect` to the old one and `Select` to the new one.
void SetSelected(Ref<SceneObject> object, PointerEvent cause = {});

}  // namespace Engine::EventSystem

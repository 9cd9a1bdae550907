#pragma once

#include "engine/scene/input.h"
#include "engine/ui/canvas/canvases.h"

namespace Engine {

enum class UiEventType {
    PointerEnter,   ///< To each object from the one under the pointer up, that the pointer was not in before.
    PointerExit,    ///< To each that it has left; a finger leaves when it lifts.
    PointerDown,    ///< To the nearest handler at or above the object under the pointer.
    PointerUp,      ///< To the object that took the press: on release, or when another object begins to drag.
    PointerClick,   ///< To the nearest handler, when that is the same at press and release and no other has dragged.
    PotentialDrag,  ///< On a press, to the nearest handler of `Drag`, which also gets the next three.
    BeginDrag,      ///< Once the pointer has moved far enough.
    Drag,
    EndDrag,
    Scroll,  ///< The mouse wheel, to the nearest handler.
    Select,
    Deselect,
};
KAVEL_ENUM(UiEventType, PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, PotentialDrag, BeginDrag, Drag,
           EndDrag, Scroll, Select, Deselect)

/// A finger, or the mouse with one of its buttons, at the moment of an event. Positions are screen pixels.
struct PointerEvent {
    int pointerId = Input::kMouseFinger;
    MouseButton button = MouseButton::Left;  ///< A finger counts as the left button.
    Vector2 position;
    Vector2 delta;  ///< Since the last frame.
    Vector2 pressPosition;
    Vector2 scrollDelta;
    RaycastHit hit;           ///< What is uppermost under the pointer now; empty over nothing.
    Ref<Camera> pressCamera;  ///< That of the hit at the press.
    bool dragging = false;
    /// A handler of `PotentialDrag` clears it to have the drag begin with the first move.
    bool useDragThreshold = true;
};

// A component gets an event, while it is enabled, by deriving publicly from its handler.
// clang-format off
struct PointerEnterHandler { virtual void OnPointerEnter(PointerEvent& event) = 0; };
struct PointerExitHandler { virtual void OnPointerExit(PointerEvent& event) = 0; };
struct PointerDownHandler { virtual void OnPointerDown(PointerEvent& event) = 0; };
struct PointerUpHandler { virtual void OnPointerUp(PointerEvent& event) = 0; };
struct PointerClickHandler { virtual void OnPointerClick(PointerEvent& event) = 0; };
struct PotentialDragHandler { virtual void OnPotentialDrag(PointerEvent& event) = 0; };
struct BeginDragHandler { virtual void OnBeginDrag(PointerEvent& event) = 0; };
struct DragHandler { virtual void OnDrag(PointerEvent& event) = 0; };
struct EndDragHandler { virtual void OnEndDrag(PointerEvent& event) = 0; };
struct ScrollHandler { virtual void OnScroll(PointerEvent& event) = 0; };
struct SelectHandler { virtual void OnSelect(PointerEvent& event) = 0; };
struct DeselectHandler { virtual void OnDeselect(PointerEvent& event) = 0; };
// clang-format on

}  // namespace Engine

// Follows each pointer from frame to frame, and sends the events that its changes stand for.

#include <algorithm>
#include <array>
#include <map>

#include "engine/base/immortal.h"
#include "engine/scene/frame.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/gui/gui.h"

namespace Engine::EventSystem {
namespace {

using enum UiEventType;

RaycastHit UppermostAt(Vector2 position) {
    if (Gui::Covers(position)) return {};  // It is drawn over every canvas.
    const std::vector<RaycastHit> hits = Canvases::Raycast(position);
    return hits.empty() ? RaycastHit{} : hits.front();
}

// The state of one finger or one mouse button. MoveTo comes first in a frame, as the other methods
// read the position, delta and hit that it stores; Press picks the three targets, and DragOn and
// Release work on them until the release clears them.
class Pointer {
public:
    PointerEvent event;

    void MoveTo(Vector2 position, const RaycastHit& hit) {
        event.delta = position - event.position;
        event.position = position;
        event.hit = hit;
    }

    void Hover(Ref<SceneObject> object) {
        std::vector<Ref<SceneObject>> now;
        for (Ref<Transform> at = object ? &object->GetTransform() : nullptr; at; at = at->Parent()) {
            now.emplace_back(at->Owner());
        }
        // Stored before the sends, and compared as whole chains: when the pointer goes from one
        // button of a panel to its neighbour, the panel is in both lists and gets nothing. Exits
        // are sent before enters.
        const auto before = std::exchange(hovered_, now);
        for (const auto& left : before) {
            if (std::ranges::find(now, left) == now.end()) Send(left, PointerExit, event);
        }
        for (const auto& entered : now) {
            if (std::ranges::find(before, entered) == before.end()) Send(entered, PointerEnter, event);
        }
    }

    void Press() {
        const Ref<SceneObject> object = event.hit.object;
        // For a new finger MoveTo measured the delta from a pointer without a past, so it means
        // nothing yet.
        event.delta = {};
        event.pressPosition = event.position;
        event.pressCamera = event.hit.camera;
        event.useDragThreshold = true;
        if (Selected() && !(object && object->GetTransform().IsChildOf(Selected()->GetTransform()))) {
            SetSelected({}, event);
        }

        clicked_ = FindHandler(object, PointerClick);
        dragged_ = FindHandler(object, Drag);
        pressed_ = FindHandler(object, PointerDown);
        // An object that handles only the release still gets it; Send then finds no taker for
        // PointerDown on it.
        if (!pressed_) pressed_ = FindHandler(object, PointerUp);
        Send(pressed_, PointerDown, event);
        Send(dragged_, PotentialDrag, event);
    }

    void DragOn() {
        if (!dragged_ || event.delta == Vector2(0)) return;
        if (!event.dragging) {
            // Measured from the press, so slow moves add up: from (100, 100) to (106, 108) is 10
            // pixels and begins the drag, with BeginDrag and the first Drag in the same frame.
            if (event.useDragThreshold && Length(event.position - event.pressPosition) < kDragThreshold) return;
            event.dragging = true;
            Send(dragged_, BeginDrag, event);
            // A list that begins to scroll takes the press away from the button in it.
            if (pressed_ != dragged_) Send(std::exchange(pressed_, {}), PointerUp, event);
            if (clicked_ != dragged_) clicked_ = {};
        }
        Send(dragged_, Drag, event);
    }

    // A cancelled touch comes here too, with `mayClick` false: it still sends PointerUp and, after
    // a drag, EndDrag, but no click.
    void Release(bool mayClick) {
        Send(std::exchange(pressed_, {}), PointerUp, event);
        const Ref<SceneObject> clicked = std::exchange(clicked_, {});
        // Without a click handler both sides can be empty and so equal; Send ignores an empty
        // object.
        if (mayClick && clicked == FindHandler(event.hit.object, PointerClick)) Send(clicked, PointerClick, event);
        const Ref<SceneObject> dragged = std::exchange(dragged_, {});
        if (event.dragging) Send(dragged, EndDrag, event);
        event.dragging = false;
    }

private:
    std::vector<Ref<SceneObject>> hovered_;  ///< From the object under the pointer up.
    Ref<SceneObject> pressed_, clicked_, dragged_;
};

class Pointers {
public:
    void Process() {
        for (const Touch& touch : Input::Touches()) {
            // ProcessMouse follows the mouse, which would otherwise act twice.
            if (touch.fingerId != Input::kMouseFinger) ProcessTouch(touch);
        }
        if (MouseNeedsAttention()) ProcessMouse();
    }

private:
    static constexpr std::array kButtons{MouseButton::Left, MouseButton::Right, MouseButton::Middle};

    void ProcessTouch(const Touch& touch) {
        Pointer& finger = fingers_[touch.fingerId];
        finger.event.pointerId = touch.fingerId;
        finger.MoveTo(touch.position, UppermostAt(touch.position));
        finger.Hover(finger.event.hit.object);
        if (touch.phase == TouchPhase::Began) return finger.Press();
        finger.DragOn();
        if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled) return;
        finger.Release(touch.phase == TouchPhase::Ended);
        // A lifted finger is over nothing, so the objects it was in get PointerExit. This has to
        // come before the erase, which ends the life of `finger`.
        finger.Hover({});
        fingers_.erase(touch.fingerId);
    }

    /// A mouse that rests over canvases that rest casts no ray, and neither does a device that has none.
    bool MouseNeedsAttention() {
        const bool used = Input::MousePosition() != mouse_[0].event.position ||
                          Input::MouseScrollDelta() != Vector2(0) ||
                          std::ranges::any_of(kButtons, Input::WasMousePressed) ||
                          std::ranges::any_of(kButtons, Input::WasMouseReleased);
        hasMouse_ |= used;
        // Exchanged before the return can short-circuit, so the version is remembered also in
        // frames in which the mouse is used.
        const bool redrawn = std::exchange(canvasVersion_, Canvases::Version()) != Canvases::Version();
        return used || (hasMouse_ && redrawn);
    }

    void ProcessMouse() {
        const RaycastHit hit = UppermostAt(Input::MousePosition());
        for (const MouseButton button : kButtons) {
            Pointer& pointer = mouse_[static_cast<std::size_t>(button)];
            pointer.event.button = button;
            pointer.event.scrollDelta = Input::MouseScrollDelta();
            pointer.MoveTo(Input::MousePosition(), hit);
            // The buttons share one position, so only the left one hovers; otherwise an object
            // would get PointerEnter three times.
            if (button == MouseButton::Left) pointer.Hover(hit.object);
            // The frame of a press sends no drag, and a press and a release that fall in one frame
            // are both sent, in that order.
            Input::WasMousePressed(button) ? pointer.Press() : pointer.DragOn();
            if (Input::WasMouseReleased(button)) pointer.Release(true);
        }
        if (Input::MouseScrollDelta() != Vector2(0)) Send(FindHandler(hit.object, Scroll), Scroll, mouse_[0].event);
    }

    std::map<int, Pointer> fingers_;
    std::array<Pointer, kButtons.size()> mouse_;
    bool hasMouse_ = false;
    std::uint64_t canvasVersion_ = 0;
};

KAVEL_AT_LOAD(Frame::AddSystem(Frame::Phase::Pointer, [] { Immortal<Pointers>().Process(); }))

}  // namespace
}  // namespace Engine::EventSystem

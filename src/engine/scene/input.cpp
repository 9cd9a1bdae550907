/*
 * Turns what the host feeds into a picture of the pointers that holds still for a frame. The
 * feeding functions only queue; `BeginFrame` clears the marks of the last frame and applies the
 * queue in order until a change has to wait. The queries read the outcome. The left button is
 * mirrored as a touch, which follows the same rules as a finger.
 */
#include "engine/scene/input.h"

#include <algorithm>
#include <array>
#include <variant>
#include <vector>

namespace Engine::Input {
namespace {

struct Move {
    Vector2 position;
};
struct ButtonChange {
    MouseButton button;
    bool down;
};
struct Scroll {
    Vector2 delta;
};

struct Button {
    bool held = false;
    bool changed = false;
};

bool IsOver(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

/// Each `Apply` returns false when the change has to wait for the next frame.
struct State {
    std::vector<std::variant<Move, ButtonChange, Scroll, Touch>> fed;
    Vector2 mouse;
    Vector2 scroll;
    std::array<Button, 3> buttons;
    std::vector<Touch> touches;

    Button& Of(MouseButton button) { return buttons[static_cast<int>(button)]; }

    bool Apply(const Move& move) {
        // A press or a release is seen where it happened.
        if (std::ranges::any_of(buttons, &Button::changed)) return false;
        mouse = move.position;
        // Without a held left button there is no such touch, and this does nothing.
        return Apply(Touch{kMouseFinger, mouse, {}, TouchPhase::Moved});
    }

    bool Apply(const ButtonChange& change) {
        Button& button = Of(change.button);
        if (button.held == change.down) return true;
        // Down and up fed between two frames: the first frame shows the press while the release
        // waits, and the next shows the release.
        if (button.changed) return false;
        button = {.held = change.down, .changed = true};
        if (change.button == MouseButton::Left) {
            Apply(Touch{kMouseFinger, mouse, {}, change.down ? TouchPhase::Began : TouchPhase::Ended});
        }
        return true;
    }

    bool Apply(const Scroll& wheel) {
        scroll += wheel.delta;
        return true;
    }

    bool Apply(const Touch& change) {
        const auto touch = std::ranges::find(touches, change.fingerId, &Touch::fingerId);
        // Only `Began` opens a touch; anything else for an unknown finger is used up without
        // effect.
        if (touch == touches.end()) {
            if (change.phase == TouchPhase::Began) touches.push_back(change);
            return true;
        }
        // A begin fills its frame, and an id can be used anew only once its ended touch has been
        // erased.
        if (touch->phase == TouchPhase::Began || IsOver(*touch)) return false;
        if (IsOver(change)) {
            touch->phase = change.phase;
        } else if (change.position != touch->position) {
            touch->phase = TouchPhase::Moved;
        }
        // Moves add up within a frame: from x 10 to 12 and then to 15 gives a delta of 5.
        touch->deltaPosition += change.position - touch->position;
        touch->position = change.position;
        return true;
    }
};

State state;

}  // namespace

Vector2 MousePosition() { return state.mouse; }
Vector2 MouseScrollDelta() { return state.scroll; }
bool IsMouseHeld(MouseButton button) { return state.Of(button).held; }
bool WasMousePressed(MouseButton button) { return state.Of(button).changed && state.Of(button).held; }
bool WasMouseReleased(MouseButton button) { return state.Of(button).changed && !state.Of(button).held; }
std::span<const Touch> Touches() { return state.touches; }

void FeedMouseMove(Vector2 position) { state.fed.emplace_back(Move{position}); }
void FeedMouseButton(MouseButton button, bool down) { state.fed.emplace_back(ButtonChange{button, down}); }
void FeedMouseScroll(Vector2 delta) { state.fed.emplace_back(Scroll{delta}); }
void FeedTouch(int fingerId, TouchPhase phase, Vector2 position) {
    state.fed.emplace_back(Touch{fingerId, position, {}, phase});
}

void BeginFrame() {
    state.scroll = {};
    for (Button& button : state.buttons) button.changed = false;
    // Must come before the loop below, which would turn ended touches back into stationary ones.
    std::erase_if(state.touches, IsOver);
    for (Touch& touch : state.touches) touch = {touch.fingerId, touch.position, {}, TouchPhase::Stationary};

    // The first change that has to wait holds back all behind it, which keeps their order.
    auto next = state.fed.begin();
    while (next != state.fed.end() && std::visit([](const auto& change) { return state.Apply(change); }, *next)) ++next;
    state.fed.erase(state.fed.begin(), next);
}

}  // namespace Engine::Input

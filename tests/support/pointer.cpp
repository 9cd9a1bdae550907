/*
 * Feeds mouse events into the engine's input state and then steps a frame, so that the frame sees
 * them before the call returns. Taps and drags are made of the same presses, moves and releases. A
 * release has no point of its own: it happens wherever the mouse was last moved.
 */
#include "support/pointer.h"

#include "engine/scene/frame.h"
#include "engine/scene/input.h"
#include "engine/ui/canvas/canvases.h"
#include "engine/ui/canvas/rect_mapping.h"

namespace Testing {

using namespace Engine;

namespace {

void Step() { Frame::Step(1.0 / 60); }

}  // namespace

Vector2 ScreenCenter(Ref<SceneObject> object) {
    Canvases::ForceUpdate();
    const RectTransform& rect = *object->GetRectTransform();
    return WorldToScreenPoint(rect.TransformPoint(Vector3(rect.GetRect().Center(), 0)),
                              Canvas::Of(*object)->GetCamera());
}

void MovePointer(Vector2 point) {
    Input::FeedMouseMove(point);
    Step();
}

void Press(Vector2 point) {
    Input::FeedMouseMove(point);
    Input::FeedMouseButton(MouseButton::Left, true);
    Step();
}

void Release() {
    Input::FeedMouseButton(MouseButton::Left, false);
    Step();
}

void TurnWheel(Vector2 point, Vector2 steps) {
    Input::FeedMouseMove(point);
    Input::FeedMouseScroll(steps);
    Step();
}

void Tap(Vector2 point) {
    Press(point);
    Release();
}

void Tap(Ref<SceneObject> object) { Tap(ScreenCenter(object)); }

// The start is read once, as each move changes the mouse position. From 0 to 100 in 10 frames goes
// to 10, 20 and so on, and ends on 100; with 0 frames nothing moves.
void SlidePointer(Vector2 to, int frames) {
    const Vector2 from = Input::MousePosition();
    for (int i = 1; i <= frames; ++i)
        MovePointer(from + (to - from) * static_cast<float>(i) / static_cast<float>(frames));
}

void Drag(Vector2 from, Vector2 to, int frames) {
    Press(from);
    SlidePointer(to, frames);
    Release();
}

}  // namespace Testing

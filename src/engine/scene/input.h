#pragma once

#include <span>

#include "engine/base/math.h"

namespace Engine {

enum class MouseButton { Left, Right, Middle };
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

/// The pointers as they are in this frame. Positions are screen pixels from the lower left corner. Main thread only.
namespace Input {

Vector2 MousePosition();
Vector2 MouseScrollDelta();
bool IsMouseHeld(MouseButton button = MouseButton::Left);
bool WasMousePressed(MouseButton button = MouseButton::Left);
bool WasMouseReleased(MouseButton button = MouseButton::Left);

/// A touch stays on the list through the frame in which it ends.
std::span<const Touch> Touches();

/// The left mouse button also acts as a finger, with this id.
inline constexpr int kMouseFinger = -1;

/// For the host. What it feeds shows from the next frame on. A press and a release each get a frame of their own, so
/// that no click is lost however short it is.
void FeedMouseMove(Vector2 position);
void FeedMouseButton(MouseButton button, bool down);
void FeedMouseScroll(Vector2 delta);
void FeedTouch(int fingerId, TouchPhase phase, Vector2 position);

/// For the frame loop.
void BeginFrame();

}  // namespace Input
}  // namespace Engine

#pragma once

#include "engine/scene/scene_object.h"

/// Operates the UI as a user does: through the input state, frames of 1/60 s and the real event system. The pointer is
/// the mouse with its left button, which also acts as a finger. Points are screen pixels from the lower left corner.
namespace Testing {

/// Where the middle of the object's rectangle is on the screen, after any pending layout.
Engine::Vector2 ScreenCenter(Engine::Ref<Engine::SceneObject> object);

/// Each of these steps one frame.
void MovePointer(Engine::Vector2 point);
void Press(Engine::Vector2 point);
void Release();
void TurnWheel(Engine::Vector2 point, Engine::Vector2 steps);

/// A press and a release, on whatever is uppermost there.
void Tap(Engine::Vector2 point);
void Tap(Engine::Ref<Engine::SceneObject> object);

/// Moves the pointer evenly from where it is, a step a frame.
void SlidePointer(Engine::Vector2 to, int frames = 10);
/// Presses, slides and releases while still moving. A view that follows the pointer begins to do so with the first
/// step that ends past the drag threshold.
void Drag(Engine::Vector2 from, Engine::Vector2 to, int frames = 10);

}  // namespace Testing

#pragma once

#include "engine/base/math.h"

/// The formulas of scrolling, for one axis.
namespace Engine::ScrollPhysics {

/// How far content follows a pointer that pulls it `overshoot` past its end: ever less, and never a whole view.
float RubberBand(float overshoot, float viewSize);

/// One step of a critically damped spring that takes about `smoothTime` to arrive. Updates `velocity`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

/// The velocity after coasting; `rate` is the share left after a second. Below one unit a second it is 0.
float Decelerate(float velocity, float rate, float deltaTime);

/// Content that is smaller than the view, grown to the view's size about its pivot.
Rect GrowToView(Rect content, Vector2 viewSize, Vector2 pivot);

/// The move that makes `content` cover `view` again; zero on an axis where it does.
Vector2 OffsetToCover(const Rect& content, const Rect& view);

}  // namespace Engine::ScrollPhysics

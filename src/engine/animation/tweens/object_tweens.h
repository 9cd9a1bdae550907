#pragma once

#include "engine/animation/tweens/tween.h"
#include "engine/base/math.h"

namespace Engine {
class CanvasGroup;
class Transform;
}  // namespace Engine

/// Each of these has its object as its target, and starts from the value that the object has when the tween begins.
namespace Engine::Tweens {

/// Turns through the whole difference of the Euler angles, however large: (0, 0, -360) is a full turn clockwise.
Tween LocalRotation(Transform& transform, const Vector3& eulerAngles, float duration);
Tween Fade(CanvasGroup& group, float alpha, float duration);

}  // namespace Engine::Tweens

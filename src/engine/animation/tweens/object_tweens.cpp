#include "engine/animation/tweens/object_tweens.h"

#include "engine/scene/transform.h"

namespace Engine {

Tween Tweens::LocalRotation(Transform& transform, const Vector3& eulerAngles, float duration) {
    const auto start = std::make_shared<Vector3>();
    const auto begin = [&transform, start] { *start = transform.LocalEulerAngles(); };
    const auto apply = [&transform, start, eulerAngles](float t) {
        transform.SetLocalEulerAngles(LerpUnclamped(*start, eulerAngles, t));
    };
    return Progress(duration, begin, apply).SetTarget(transform);
}

}  // namespace Engine

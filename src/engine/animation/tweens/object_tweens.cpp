/*
 * Builds tweens for scene objects from the general ones, and makes each object the target, because
 * the callbacks capture it by reference.
 */
#include "engine/animation/tweens/object_tweens.h"

#include "engine/scene/transform.h"
#include "engine/ui/canvas/canvas_group.h"

namespace Engine {

Tween Tweens::LocalRotation(Transform& transform, const Vector3& eulerAngles, float duration) {
    // Shared, as one callback stores the angles and the other reads them. From 0 to -360, an eased
    // progress of 0.5 gives -180.
    const auto start = std::make_shared<Vector3>();
    const auto begin = [&transform, start] { *start = transform.LocalEulerAngles(); };
    const auto apply = [&transform, start, eulerAngles](float t) {
        transform.SetLocalEulerAngles(LerpUnclamped(*start, eulerAngles, t));
    };
    return Progress(duration, begin, apply).SetTarget(transform);
}

Tween Tweens::Fade(CanvasGroup& group, float alpha, float duration) {
    return Value([&group] { return group.alpha; }, [&group](float value) { group.alpha = value; }, alpha, duration)
        .SetTarget(group);
}

}  // namespace Engine

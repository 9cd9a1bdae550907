/*
 * Animates one vector property of a transform. `SetProperty` records the start value and the way
 * to the target, and the base class then calls `ChangeValue` with a progress between 0 and 1.
 * `Read` and `Write` map the type to the property, and must agree on each case. The type None
 * reads as zero and writes nothing.
 */
#include "framework/core/tweeners/transform_tweener.h"

using namespace Engine;

namespace Kavel {
namespace {

using enum EN_TransformTweenerType;

Vector3 Read(const Transform& transform, EN_TransformTweenerType type) {
    switch (type) {
        case LocalPosition:
            return transform.LocalPosition();
        case Position:
            return transform.Position();
        case LocalRotation:
            return transform.LocalEulerAngles();
        case Rotation:
            return transform.EulerAngles();
        case Scale:
            return transform.LocalScale();
        default:
            return Vector3(0);
    }
}

void Write(Transform& transform, EN_TransformTweenerType type, const Vector3& value) {
    switch (type) {
        case LocalPosition:
            return transform.SetLocalPosition(value);
        case Position:
            return transform.SetPosition(value);
        case LocalRotation:
            return transform.SetLocalEulerAngles(value);
        case Rotation:
            return transform.SetEulerAngles(value);
        case Scale:
            return transform.SetLocalScale(value);
        default:
            return;
    }
}

}  // namespace

KAVEL_REGISTER(TransformTweener)

void TransformTweener::ChangeTransform(EN_TransformTweenerType type, EN_TweenerPlayMode mode, Ref<Transform> transform,
                                       const Vector3& target, float duration, float startDelay, float overStay,
                                       int limitNumber, std::function<void()> callback, bool ignoreTimeScale) {
    // Comes before `PlayTween`, which may apply the first value before it returns.
    SetProperty(type, transform, target);
    PlayTween(mode, duration, startDelay, overStay, limitNumber, std::move(callback), ignoreTimeScale);
}

void TransformTweener::SetProperty(EN_TransformTweenerType type, Ref<Transform> transform, const Vector3& target) {
    type_change = type;
    tr_target = transform;
    // The transform must not be null here, unlike in `ChangeValue`.
    vct_start = Read(*transform, type);
    // From 10 to 30 this is 20, so a progress of 0.5 writes 10 + 20 * 0.5 = 20.
    vct_change = target - vct_start;
}

void TransformTweener::Destroy(bool restore, EN_TransformTweenerType type) {
    if (type != type_change) return;
    // Progress 0 writes the start value itself. It must come before `Resume`, which destroys this
    // component.
    if (restore) ChangeValue(0);
    Resume();
}

void TransformTweener::ChangeValue(float progress) {
    // The target can be gone while the tween still runs.
    if (tr_target) Write(*tr_target, type_change, vct_start + vct_change * progress);
}

}  // namespace Kavel

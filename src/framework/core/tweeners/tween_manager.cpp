/*
 * Puts tweeners on the object of the transform they are given. Transform tweeners start at once,
 * whereas the `CreateValueTweener` overloads and `ChangeScale` return a tweener that does nothing
 * until it is opened. `ChangeRectTransformPos` opens its own. The overloads lead into one another,
 * from progress to range to speed, and the last one adds the component.
 */
#include "framework/core/tweeners/tween_manager.h"

using namespace Engine;

namespace Kavel {

void TweenManager::ChangeTransform(EN_TransformTweenerType type, EN_TweenerPlayMode mode, TransformRef transform,
                                   std::function<void()> callback, int limitNumber, bool ignoreTimeScale,
                                   bool clearSameType, const Vector3& target, float duration, float startDelay,
                                   float overStay, bool restore) {
    // Written as a negation so that NaN is refused as well.
    if (!(duration > 0) || !transform) return;
    // Must come before the new tweener is added, or it would be destroyed too. With `restore` it
    // also sets where the new tween starts: if x was on its way from 0 to 10 and stands at 4, the
    // next one starts from 0, otherwise from 4.
    ResetTransTweener(clearSameType, restore, type, transform);
    transform->Owner().AddComponent<TransformTweener>()->ChangeTransform(type, mode, transform, target, duration,
                                                                         startDelay, overStay, limitNumber,
                                                                         std::move(callback), ignoreTimeScale);
}

void TweenManager::ChangeTransform(EN_TransformTweenerType type, TransformRef transform, const Vector3& target,
                                   float duration, float startDelay, float overStay, std::function<void()> callback) {
    ChangeTransform(type, EN_TweenerPlayMode::Once, transform, std::move(callback), 1, false, true, target, duration,
                    startDelay, overStay, true);
}

void TweenManager::ResetTransTweener(bool clear, bool restore, EN_TransformTweenerType type, TransformRef transform) {
    if (!clear || !transform) return;
    // `Destroy` ignores other types, so a running scale tween survives a new move.
    for (const auto& tweener : transform->Owner().GetComponents<TransformTweener>()) tweener->Destroy(restore, type);
}

void TweenManager::ChangeRectTransformPos(Ref<RectTransform> rect, Vector2 start, Vector2 end, float time,
                                          float startDelay, std::function<void()> callback) {
    // Happens even if no new tweener follows, as with a time of 0; the position then stays where
    // it was.
    KillValueTweener(rect);
    // A null `rect` is not touched here, since `CreateValueTweener` then gives no tweener to call
    // this.
    const auto move = [=](float value) { rect->SetAnchoredPosition(LerpUnclamped(start, end, value)); };
    if (const auto tweener = CreateValueTweener(rect, time, move)) {
        tweener->SetOverCallBack(std::move(callback)).SetStartDelayTime(startDelay).Open();
    }
}

Ref<ValueTweener> TweenManager::ChangeScale(TransformRef transform, const Vector3& start, const Vector3& end,
                                            float duration) {
    return CreateValueTweener(transform, duration,
                              [=](float value) { transform->SetLocalScale(LerpUnclamped(start, end, value)); });
}

Ref<ValueTweener> TweenManager::CreateValueTweener(TransformRef transform, float duration, ValueDelegate onValue) {
    return CreateValueTweener(transform, 0, 1, duration, std::move(onValue));
}

Ref<ValueTweener> TweenManager::CreateValueTweener(TransformRef transform, float start, float end, float duration,
                                                   ValueDelegate onValue) {
    if (start == end || !(duration > 0)) return {};
    // A range is motion without acceleration: from 2 to 10 in 4 seconds is a speed of 2.
    return CreateValueTweener(transform, start, (end - start) / duration, 0, duration, std::move(onValue));
}

Ref<ValueTweener> TweenManager::CreateValueTweener(TransformRef transform, float start, float speed, float acceleration,
                                                   float duration, ValueDelegate onValue) {
    if (!(duration > 0) || !transform) return {};
    const auto tweener = transform->Owner().AddComponent<ValueTweener>();
    tweener->SetProperty(start, speed, acceleration, duration, std::move(onValue));
    return tweener;
}

void TweenManager::KillValueTweener(Ref<Component> component) {
    if (!component) return;
    for (const auto& tweener : component->Owner().GetComponents<ValueTweener>()) tweener->Kill();
}

}  // namespace Kavel

#pragma once

#include "framework/core/singletons/singleton.h"
#include "framework/core/tweeners/transform_tweener.h"
#include "framework/core/tweeners/value_tweener.h"

namespace Kavel {

/// Makes, opens and kills tweeners. Without a transform, or with no positive duration, it makes none.
/// Main thread only.
class TweenManager : public Singleton<TweenManager> {
public:
    using TransformRef = Engine::Ref<Engine::Transform>;
    using ValueDelegate = ValueTweener::EventValueChange;

    void ChangeTransform(EN_TransformTweenerType type, EN_TweenerPlayMode mode, TransformRef transform,
                         std::function<void()> callback, int limitNumber, bool ignoreTimeScale, bool clearSameType,
                         const Engine::Vector3& target, float duration, float startDelay, float overStay, bool restore);
    /// Once, in scaled time, after undoing a running tween of the same type.
    void ChangeTransform(EN_TransformTweenerType type, TransformRef transform, const Engine::Vector3& target,
                         float duration, float startDelay = 0, float overStay = 0, std::function<void()> callback = {});
    void ResetTransTweener(bool clear, bool restore, EN_TransformTweenerType type, TransformRef transform);

    /// Kills the object's value tweeners, then moves its anchored position.
    void ChangeRectTransformPos(Engine::Ref<Engine::RectTransform> rect, Engine::Vector2 start, Engine::Vector2 end,
                                float time, float startDelay = 0, std::function<void()> callback = {});

    // These give a tweener that the caller opens.
    Engine::Ref<ValueTweener> ChangeScale(TransformRef transform, const Engine::Vector3& start,
                                          const Engine::Vector3& end, float duration);
    /// From 0 to 1.
    Engine::Ref<ValueTweener> CreateValueTweener(TransformRef transform, float duration, ValueDelegate onValue);
    /// None when the ends are equal.
    Engine::Ref<ValueTweener> CreateValueTweener(TransformRef transform, float start, float end, float duration,
                                                 ValueDelegate onValue);
    Engine::Ref<ValueTweener> CreateValueTweener(TransformRef transform, float start, float speed, float acceleration,
                                                 float duration, ValueDelegate onValue);

    /// Kills every value tweener on the object of a transform, or of any other component.
    void KillValueTweener(Engine::Ref<Engine::Component> component);
};

}  // namespace Kavel

#pragma once

#include "framework/core/tweeners/base_tweener.h"

namespace Kavel {

enum class EN_TransformTweenerType { None, LocalPosition, Position, LocalRotation, Rotation, Scale };
KAVEL_ENUM(EN_TransformTweenerType, None, LocalPosition, Position, LocalRotation, Rotation, Scale)

/// Moves, turns or scales a transform from its present value to a target. Each Euler angle goes its own plain way: from
/// 350 to 10 degrees is a turn back through 180.
class TransformTweener : public BaseTweener {
public:
    void ChangeTransform(EN_TransformTweenerType type, EN_TweenerPlayMode mode,
                         Engine::Ref<Engine::Transform> transform, const Engine::Vector3& target, float duration,
                         float startDelay, float overStay, int limitNumber, std::function<void()> callback,
                         bool ignoreTimeScale);
    void SetProperty(EN_TransformTweenerType type, Engine::Ref<Engine::Transform> transform,
                     const Engine::Vector3& target);
    /// Ends the tweener if it is of that type; with `restore` the start value comes back first.
    void Destroy(bool restore, EN_TransformTweenerType type);

private:
    void ChangeValue(float progress) override;

    EN_TransformTweenerType type_change = EN_TransformTweenerType::None;
    Engine::Ref<Engine::Transform> tr_target;
    Engine::Vector3 vct_start{0};
    Engine::Vector3 vct_change{0};
};

}  // namespace Kavel

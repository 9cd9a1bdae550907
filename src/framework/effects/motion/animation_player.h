#pragma once

#include "engine/animation/clips/animation.h"
#include "engine/scene/scene_object.h"

namespace Framework::utils {

/// Plays an animation a while after each time that it is enabled. Disabling it does not call that off.
/// Main thread only.
class AnimationPlayer : public Engine::Component {
public:
    float delay = 0;                               ///< In game time.
    Engine::Ref<Engine::Animation> animationComp;  ///< Left empty, it becomes the one on this object.
    bool hideBeforePlay = false;  ///< Hides the animation's object until then, unless this one goes with it.

    KAVEL_FIELDS(AnimationPlayer, delay, animationComp, hideBeforePlay)

private:
    void OnEnable() override;
};

}  // namespace Framework::utils

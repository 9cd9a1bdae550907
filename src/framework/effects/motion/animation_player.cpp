#include "framework/effects/motion/animation_player.h"

#include "engine/async/main_loop.h"

using namespace Engine;

namespace Framework::utils {
namespace {

Task<> PlayLater(Ref<Animation> animation, float delay, bool hide) {
    if (hide) animation->Owner().SetActive(false);
    co_await Delay(delay);
    if (animation && hide) animation->Owner().SetActive(true);
    if (animation) animation->Play();
}

}  // namespace

KAVEL_REGISTER(AnimationPlayer)

void AnimationPlayer::OnEnable() {
    if (!animationComp) animationComp = GetComponent<Animation>();
    if (!animationComp) return;
    // Hiding an object above this one would enable this again when it is shown, without end.
    const bool hide = hideBeforePlay && !GetTransform().IsChildOf(animationComp->GetTransform());
    PlayLater(animationComp, delay, hide).Forget();
}

}  // namespace Framework::utils

/*
 * Runs timed callbacks on a tweener, and builds on that to move a transform along a world path, a
 * local one or both.
 */
#include "framework/battle/events/motion.h"

#include "framework/core/tweeners/tween_manager.h"

using namespace Engine;

namespace Kavel::BattleSkill::Motion {

void Run(Ref<Transform> host, float seconds, std::function<void(float)> step, std::function<void()> end,
         Ref<ValueTweener>* tweener) {
    if (const auto made = TweenManager::Instance().CreateValueTweener(host, seconds, step)) {
        if (tweener != nullptr) *tweener = made;
        made->SetOverCallBack(std::move(end)).Open();
    } else if (end) {
        end();
    } else if (step) {
        step(1);
    }
}

void Move(Transform& mover, float seconds, std::optional<Path> world, Path extra) {
    Run(mover, seconds,
        [mover = Ref(mover), z = mover.Position().z, world = std::move(world),
         extra = std::move(extra)](float progress) {
            if (world) mover->SetPosition(Vector3(world->At(progress), z));
            // The local position is read again after `SetPosition` has reset it, so the extra
            // offset does not pile up from step to step. Without a world path it counts from the
            // parent's origin.
            mover->SetLocalPosition((world ? mover->LocalPosition() : Vector3(0)) + Vector3(extra.At(progress), 0));
        });
}

}  // namespace Kavel::BattleSkill::Motion

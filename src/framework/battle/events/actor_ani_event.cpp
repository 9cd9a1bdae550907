/*
 * Carries out one hero's part of a skill step: a clip, a move, and the return to idle. `Execute`
 * picks the hero by `actorType`, lets `PlayClip` start the clip, then works out a goal from the
 * present positions and hands it to `Motion`. The idle animation is scheduled from one place only,
 * either by the clip or, if none plays, by the move.
 */
#include "framework/battle/events/actor_ani_event.h"

#include "engine/animation/skeleton/skeleton_graphic.h"
#include "framework/battle/common/tools.h"
#include "framework/battle/events/motion.h"
#include "framework/battle/hook/resource_hook.h"

using namespace Engine;
using Kavel::KavelHeroResourceHook::ResourceHook;

namespace Kavel::BattleSkill {
namespace {

constexpr float kStrikingDistance = 0.565f;
constexpr float kLineDistance = 0.285f;  ///< From the centre.

struct Places {
    Vector2 mover, home, other, centre;
};

// `side` mirrors the distances along x: with the other hero at x = 2 and a side of -1, the
// striking position is 2 - 0.565 = 1.435.
Vector2 Goal(const ActorAniEvent& event, const Places& at, float side) {
    using enum ActorMoveTargetType;
    switch (ActorMoveTargetType{event.moveTargetType}) {
        case Target:
        case MoveFirstTarget:
            return {at.other.x + kStrikingDistance * side, at.other.y};
        case MoveFirstTargetCentre:
            return {at.other.x + kStrikingDistance * side, at.centre.y};
        case Centre:
            return at.centre;
        case Back:
            return at.home;
        case TargetLine:
            return {at.centre.x - kLineDistance * side, at.other.y};
        case LimitLine:
            // The row comes in layout pixels and is divided into world units. The default position
            // 2 is the middle of the front column, at y = 0, so it adds nothing.
            return at.centre +
                   Vector2(-kLineDistance * side, Tools::GetHeroPosY(event.limitLine) / Motion::kPixelsPerUnit);
        case MoveCampCentre:
            return {at.centre.x + Motion::CampCentreDistance() * side, at.centre.y};
        case MoveCampForward:
            return {at.centre.x + kLineDistance * side, at.centre.y};
        default:
            // `Self` ends here too: the goal is where the hero already stands.
            return at.mover;
    }
}

void IdleAfter(float seconds, Transform& mover, Ref<SkeletonGraphic> graphic) {
    const Skeleton& skeleton = graphic->GetSkeleton();
    const std::string idle =
        KavelHeroResourceHook::OwnOrHookAnimation(KavelHeroResourceHook::Define::IdleAniName, skeleton);
    // Without an idle animation nothing is scheduled, and the last pose or loop stays.
    if (skeleton.Data().FindAnimation(idle) == nullptr) return;
    Motion::Run(mover, seconds, {}, [graphic, idle] {
        // The graphic may be gone by the time this runs.
        if (!graphic) return;
        AnimationState& state = graphic->GetSkeleton().State();
        // Undoes the stretch that `PlayClip` may have set, which would also change the speed of
        // the idle animation.
        state.SetTimeScale(1);
        state.SetAnimation(0, idle, true);
    });
}

}  // namespace

void ActorAniEvent::Execute(Ref<SceneObject> atkGo, Ref<SkeletonGraphic> atkSG, Vector2 atkStartPos,
                            Ref<SceneObject> defGo, Ref<SkeletonGraphic> defSG, Vector2 defStartPos,
                            Ref<Transform> centrePosTr, bool reversedPlay, const std::function<void()>& cb) {
    const bool attacks = ActorType{actorType} == ActorType::Atk;
    if (!attacks && ActorType{actorType} != ActorType::Hurt) return;
    Transform& mover = (attacks ? atkGo : defGo)->GetTransform();
    const Ref<SkeletonGraphic> graphic = attacks ? atkSG : defSG;

    // An empty name skips the call, so the graphic isn't touched here.
    const bool playsClip = !clipName.empty() && PlayClip(mover, *graphic);
    const ActorMoveTargetType target{moveTargetType};
    // `None` and numbers outside the enum's range don't move the hero.
    if (target >= ActorMoveTargetType::Target && target <= ActorMoveTargetType::MoveFirstTargetCentre) {
        // The positions are read once, before the move starts, so the goal doesn't follow the
        // other hero.
        const Places places{.mover = mover.Position(),
                            .home = attacks ? atkStartPos : defStartPos,
                            .other = (attacks ? defGo : atkGo)->GetTransform().Position(),
                            .centre = centrePosTr->Position()};
        Motion::Move(*this, mover, Kavel::Tools::IsFloatNearest(moveTime, 0) ? 0 : moveTime,
                     Goal(*this, places, Motion::AttackersSide(reversedPlay)));
        // When a clip plays, `PlayClip` has already dealt with the return to idle; a second one
        // here could cut the clip short.
        if (!playsClip && playOverIdle) IdleAfter(moveTime, mover, graphic);
    }
    if (cb) cb();
}

bool ActorAniEvent::PlayClip(Transform& mover, SkeletonGraphic& graphic) {
    Skeleton& skeleton = graphic.GetSkeleton();
    clipName = KavelHeroResourceHook::OwnOrHookAnimation(clipName, skeleton);
    const SkeletonClip* clip = skeleton.Data().FindAnimation(clipName);
    // A `playTime` of zero or less is refused before it becomes the divisor below.
    if (clip == nullptr || (isPlayByTime && playTime <= 0)) return false;

    // A clip of 2 s with a `playTime` of 4 runs at half speed. Otherwise the 1 clears what an
    // earlier clip has set.
    skeleton.State().SetTimeScale(isPlayByTime ? clip->duration / playTime : 1);
    skeleton.State().SetAnimation(0, clipName, isPlayLoop);
    if (!isPlayLoop && playOverIdle) {
        IdleAfter(isPlayByTime ? playTime : ResourceHook::GetHookDuration(clipName, clip->duration), mover, graphic);
    }
    return true;
}

}  // namespace Kavel::BattleSkill

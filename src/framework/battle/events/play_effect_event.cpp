/*
 * Attaches an effect to its node, collects the particle systems and timing components of the
 * origin object, and starts the flight if an orbit is set. `Goal` turns the orbit into a world
 * position, and `Motion::Move` flies there. The collected lists are what `SetSpeed` later slows or
 * restarts for `Pause()` and `Resume()`, so those two do nothing before `Execute()`.
 */
#include "framework/battle/events/play_effect_event.h"

#include "framework/battle/events/motion.h"

using namespace Engine;

namespace Kavel::BattleSkill {
namespace {

/// None for an orbit that lies in the parent's space alone.
std::optional<Vector2> Goal(EffectMoveOrbitType orbit, const Transform& effect, Ref<Transform> target,
                            Ref<Transform> centre, float side) {
    using enum EffectMoveOrbitType;
    // Points from the centre to the attackers' camp. In normal play `side` is -1, so the own camp
    // lies at centre x - d and the target's, by subtraction, at centre x + d.
    const Vector2 toOwnCamp(Motion::CampCentreDistance() * side, 0);
    switch (orbit) {
        case MoveToTarget:
        case OpposeTargetPos:
        case MoveAddAimToTarget:
            return Vector2(target->Position());
        case OpposeLocal:
            return std::nullopt;
        case Centre:
            return Vector2(centre->Position());
        case MoveToTargetCampCentre:
            return Vector2(centre->Position()) - toOwnCamp;
        case MoveToCampCentre:
            return Vector2(centre->Position()) + toOwnCamp;
        case MoveToCentre:
            return Vector2(centre->Parent()->Position());
        default:
            // Start and goal coincide, so only the extra offset moves the effect.
            return Vector2(effect.Position());
    }
}

}  // namespace

void PlayEffectEvent::Execute(Ref<Transform> parent, Ref<Transform> followParent, Ref<SceneObject> effectObj,
                              Ref<SceneObject> originObj, Ref<Transform> targetTr, Ref<Transform> centrePosTr,
                              bool reversedPlay, const std::function<void()>& cb) {
    Transform& effect = effectObj->GetTransform();
    effectObj->SetLayer(parent->Owner().Layer());
    effect.SetParent(parent);
    const Vector3 scale = effect.LocalScale();
    // Without a reset, only a mirrored x is undone: (-2, 1, 1) becomes (2, 1, 1).
    effect.SetLocalScale(isResetLocal ? Vector3(1) : Vector3(std::abs(scale.x), scale.y, scale.z));
    if (isResetLocal) effect.SetLocalRotation(Quaternion());
    if (followParent) effect.SetParent(followParent);

    particles_.clear();
    timers_.clear();
    // An inactive origin leaves both lists empty, so speed changes then reach nothing.
    if (originObj->ActiveInHierarchy()) {
        particles_ = originObj->GetComponentsInChildren<ParticleSystem>();
        timers_ = originObj->GetComponentsInChildren<GComp>();
    }
    if (const auto own = originObj->GetComponent<ParticleSystem>()) own->Play();

    if (const EffectMoveOrbitType orbit{moveOrbitType}; orbit != EffectMoveOrbitType::None) {
        // Comes after the parenting, because the flight starts from where the effect is now.
        Motion::Move(*this, effect, moveTime,
                     Goal(orbit, effect, targetTr, centrePosTr, Motion::AttackersSide(reversedPlay)));
    }
    if (cb) cb();
}

void PlayEffectEvent::SetSpeed(float speed) {
    for (const Ref<ParticleSystem>& system : particles_) {
        if (system) system->simulationSpeed = speed;
    }
    // Loops over a copy, so a call that leads to a change of `timers_` cannot invalidate the loop.
    for (const Ref<GComp>& timer : std::vector(timers_)) {
        if (timer) timer->ChangeGameTimeScale(speed);
    }
}

}  // namespace Kavel::BattleSkill

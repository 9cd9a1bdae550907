/*
 * Runs a skill's timeline by stepping its director by hand. `OnCreate` finds the director, `Start`
 * places and flips the parts of the scene, and `Update` then evaluates the timeline for as long as
 * the director is enabled, so that switch is also the playing state. `SetTimeScale`,
 * `TriggerHitEvent` and `PlayAudioEffect` are called back from the timeline's clips.
 */
#include "framework/battle/timeline/skill_action_controller.h"

#include "engine/graphics/camera.h"
#include "engine/media/audio_source.h"
#include "framework/battle/hook/resource_hook.h"

using namespace Engine;
namespace Hook = Kavel::KavelHeroResourceHook;

KAVEL_REGISTER(SkillActionController)

namespace {

void TurnAround(Ref<Transform> node) {
    if (!node) return;
    const Vector3 angles = node->EulerAngles();
    // The y angle is set, not added to, so a second call does not turn the node back.
    node->SetEulerAngles({angles.x, 180, angles.z});
}

}  // namespace

void SkillActionController::OnCreate() {
    // The template must have this child with a `Director` on it, as playing, stopping and stepping
    // go through it.
    director = GetTransform().Find("Timeline")->GetComponent<Director>();
    director->manualUpdate = true;
    director->Stopped().Subscribe(*this, [this](Director& stopped) { EventStop(stopped); });
}

void SkillActionController::Start() {
    if (const auto pointers = GetTransform().Find("Pointers")) {
        // Turned before the anchors are placed: they are its children, and a later turn would
        // swing them away from their positions.
        if (_isFlipped) TurnAround(pointers);
        PlacePointers(*pointers);
    }
    for (const Ref<SpineBoneFollower>& follower : _boneFollowers) {
        if (follower && _actor && follower->targetType == SpineBoneFollower::TargetType::Actor)
            follower->skelAnim = _actor;
    }
    if (!playOnAwake) director->SetEnabled(false);
    if (_isFlipped) TurnAround(GetTransform().Find("Effects"));
}

void SkillActionController::PlacePointers(const Transform& pointers) const {
    const auto place = [&](std::string_view name, Ref<Transform> source) {
        // An anchor without a source keeps the position it has in the template.
        if (const auto anchor = pointers.Find(name); anchor && source) anchor->SetPosition(source->Position());
    };
    place("ActorPointer", _actorPointer);
    place("TargetPointer", _targetPointer);
    place("OriginPointer", _originPointer);
    place("HitPointer", _hitPointer);
}

void SkillActionController::Update() {
    // At a scale of 0.5, a frame of 0.02 seconds moves the timeline by 0.01.
    if (IsPlayingTimeline()) director->Evaluate(Time::Delta() * timeScale);
}

void SkillActionController::PlayTimeline() {
    director->SetEnabled(true);
    director->Play();
}

void SkillActionController::StopTimeline() {
    director->SetEnabled(false);
    director->Stop();
}

void SkillActionController::EventStop(Director& stopped) {
    // Switched off before the event is raised, so a handler that calls `PlayTimeline` is not
    // switched off again afterwards.
    stopped.SetEnabled(false);
    stoppedEvent.Raise(stopped);
}

void SkillActionController::SetTimeScale(float scale) {
    timeScale = scale;
    for (const Ref<SkeletonAnimation>& target : _targets) {
        if (target) target->GetSkeleton().SetTimeScale(scale);
    }
}

void SkillActionController::TriggerHitEvent() {
    for (const Ref<SkeletonAnimation>& target : _targets) {
        if (!target) continue;
        Skeleton& skeleton = target->GetSkeleton();
        skeleton.State().SetAnimation(0, Hook::OwnOrHookAnimation(Hook::Define::HitAniName, skeleton), false);
        // Queued on the same track, so it begins when the hit animation ends; `SetAnimation` would
        // replace that at once.
        skeleton.State().AddAnimation(0, Hook::OwnOrHookAnimation(Hook::Define::IdleAniName, skeleton), true);
    }
}

void SkillActionController::PlayAudioEffect(std::shared_ptr<AudioClip> clip) {
    SceneObject& listener = Camera::Main()->Owner();
    const auto source = AudioSource::PlayOneShot(std::move(clip), listener.GetTransform().Position());
    if (!source) return;
    // The sound was placed only once, so the follower keeps it at the camera when that moves.
    source->Owner().AddComponent<SceneObjectFollower>()->target = listener;
    source->Owner().SetName("One shot audio bak");
}

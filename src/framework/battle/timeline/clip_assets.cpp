/*
 * Builds the behaviours that a skill's timeline clips run. `CreateBehaviour` makes a new playable
 * and hands it the asset's settings, so what a playable works out while it runs stays out of the
 * asset. The bound object is fetched from the context in the callback that uses it, and is not
 * kept. The speed and skeleton playables change their object at the clip's start and put it back
 * at its end, so they rely on both calls.
 */
#include "framework/battle/timeline/clip_assets.h"

#include <algorithm>

#include "framework/battle/hook/define.h"
#include "framework/battle/timeline/skill_action_controller.h"

using namespace Engine;

struct HitEventPlayable : ClipBehaviour {
    void OnClipStart(const ClipContext& context) override {
        if (const auto controller = context.Bound<SkillActionController>()) controller->TriggerHitEvent();
    }
};

struct PlayAudioPlayable : ClipBehaviour {
    std::shared_ptr<AudioClip> clip;

    void OnClipStart(const ClipContext& context) override {
        // The controller is only a condition here: the sound itself goes through a static method.
        if (context.Bound<SkillActionController>()) SkillActionController::PlayAudioEffect(clip);
    }
};

namespace CustomTimelineTrack {

KAVEL_REGISTER(HitEventAsset)
KAVEL_REGISTER(PlayAudioAsset)
KAVEL_REGISTER(PlaySpeedAsset)
KAVEL_REGISTER(SpineAnimationAsset)
KAVEL_REGISTER(TransformAsset)

struct PlaySpeedPlayable : ClipBehaviour {
    float timeScale = 1;

    void OnClipStart(const ClipContext& context) override { SetSpeed(context, timeScale); }
    // Returns to 1, not to the speed before the clip, so where two such clips overlap, the first
    // to end resets the speed for both.
    void OnClipEnd(const ClipContext& context) override { SetSpeed(context, 1); }

    static void SetSpeed(const ClipContext& context, float speed) {
        if (const auto controller = context.Bound<SkillActionController>()) controller->SetTimeScale(speed);
    }
};

struct SpineAnimationPlayable : ClipBehaviour {
    std::string animationName;
    std::string originAnimationName = Kavel::KavelHeroResourceHook::Define::IdleAniName;
    double timeScale = 1;

    void OnClipStart(const ClipContext& context) override {
        Skeleton* skeleton = SkeletonOf(context);
        if (skeleton == nullptr) return;
        skeleton->State().SetAnimation(0, animationName, false);
        // From here to the clip's end the skeleton is moved on by `ProcessFrame`, which keeps it
        // in step with the timeline.
        skeleton->SetManualStepping(true);
        const TrackEntry* playing = skeleton->State().Current(0);
        // An animation of 2 seconds in a clip of 4 gives 0.5, so a step of 0.1 advances it by 0.05
        // and both end together. The entry is read after `SetAnimation` because its length is
        // needed, and a clip without length keeps the scale of 1.
        if (playing != nullptr && context.duration > 0) timeScale = playing->animation->duration / context.duration;
    }

    void ProcessFrame(const ClipContext& context, double delta) override {
        if (Skeleton* skeleton = SkeletonOf(context)) skeleton->Advance(delta * timeScale);
    }

    void OnClipEnd(const ClipContext& context) override {
        Skeleton* skeleton = SkeletonOf(context);
        if (skeleton == nullptr) return;
        skeleton->SetManualStepping(false);
        skeleton->State().SetAnimation(0, originAnimationName, true);
    }

    static Skeleton* SkeletonOf(const ClipContext& context) {
        const auto bound = context.Bound<SkeletonAnimation>();
        return bound ? &bound->GetSkeleton() : nullptr;
    }
};

struct TransformPlayable : ClipBehaviour {
    Ref<Transform> start, end;
    double cumulativeTime = 0;
    // Fixed when the clip starts, while the start position is read again in each frame: if the
    // start moves, the whole path moves with it. Without an end it stays zero, and the object is
    // held at the start.
    Vector3 diffVector{0};

    void OnClipStart(const ClipContext&) override {
        cumulativeTime = 0;
        if (start && end) diffVector = end->Position() - start->Position();
    }

    void ProcessFrame(const ClipContext& context, double delta) override {
        const auto moved = context.Bound<Transform>();
        if (!moved || !start) return;
        // The cap keeps a long last frame from carrying the object past the end. After 0.5 seconds
        // of a 2 second clip the progress is 0.25; a clip without length goes straight to the end.
        cumulativeTime = std::min(cumulativeTime + delta, context.duration);
        const double progress = context.duration > 0 ? cumulativeTime / context.duration : 1;
        moved->SetPosition(start->Position() + diffVector * static_cast<float>(progress));
    }
};

std::unique_ptr<ClipBehaviour> HitEventAsset::CreateBehaviour(const Director&) const {
    return std::make_unique<HitEventPlayable>();
}

std::unique_ptr<ClipBehaviour> PlayAudioAsset::CreateBehaviour(const Director&) const {
    auto behaviour = std::make_unique<PlayAudioPlayable>();
    behaviour->clip = clip;
    return behaviour;
}

std::unique_ptr<ClipBehaviour> PlaySpeedAsset::CreateBehaviour(const Director&) const {
    auto behaviour = std::make_unique<PlaySpeedPlayable>();
    behaviour->timeScale = _timeScale;
    return behaviour;
}

std::unique_ptr<ClipBehaviour> SpineAnimationAsset::CreateBehaviour(const Director&) const {
    auto behaviour = std::make_unique<SpineAnimationPlayable>();
    behaviour->animationName = _animationName;
    return behaviour;
}

std::unique_ptr<ClipBehaviour> TransformAsset::CreateBehaviour(const Director& director) const {
    auto behaviour = std::make_unique<TransformPlayable>();
    behaviour->start = director.Resolve<Transform>(_start);
    behaviour->end = director.Resolve<Transform>(_end);
    return behaviour;
}

}  // namespace CustomTimelineTrack

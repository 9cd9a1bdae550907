#pragma once

#include <memory>
#include <vector>

#include "engine/animation/timeline/director.h"
#include "engine/media/audio_clip.h"
#include "framework/battle/timeline/followers.h"

/// The root of a skill show that is laid out on a timeline. It steps the director of its child "Timeline" at its own
/// speed. Set the fields before it starts; docs/skills.md has the template's layout. Main thread only.
class SkillActionController : public Engine::Component {
public:
    bool playOnAwake = true;  ///< Without it the director waits for `PlayTimeline`.
    /// Where the anchors under "Pointers" are put.
    Engine::Ref<Engine::Transform> _originPointer, _actorPointer, _targetPointer, _hitPointer;
    bool _isFlipped = false;
    Engine::Ref<Engine::SkeletonAnimation> _actor;
    std::vector<Engine::Ref<Engine::SkeletonAnimation>> _targets;
    std::vector<Engine::Ref<SpineBoneFollower>> _boneFollowers;  ///< They get the actor as their skeleton.

    KAVEL_FIELDS(SkillActionController, playOnAwake, _originPointer, _actorPointer, _targetPointer, _hitPointer,
                 _isFlipped, _actor, _targets, _boneFollowers)

    /// At the end of the timeline, or when it is stopped.
    Engine::Event<Engine::Director&> stoppedEvent;

    void PlayTimeline();
    void StopTimeline();
    /// Whether the director is switched on.
    bool IsPlayingTimeline() const { return director && director->Enabled(); }
    /// Of the timeline and the targets.
    void SetTimeScale(float scale);
    /// Each target plays its hit animation, and then idles.
    void TriggerHitEvent();
    /// Once, on an object that follows the main camera.
    static void PlayAudioEffect(std::shared_ptr<Engine::AudioClip> clip);

protected:
    Engine::Ref<Engine::Director> director;
    float timeScale = 1;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    void PlacePointers(const Engine::Transform& pointers) const;
    void EventStop(Engine::Director& stopped);
};

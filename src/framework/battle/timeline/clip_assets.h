#pragma once

#include <memory>
#include <string>

#include "engine/animation/timeline/timeline.h"
#include "engine/media/audio_clip.h"

/// The clips of a skill's timeline. One whose track is not bound to the right kind of object does nothing.
namespace CustomTimelineTrack {

/// The targets of the bound `SkillActionController` are hit.
class HitEventAsset : public Engine::ClipAsset {
public:
    std::unique_ptr<Engine::ClipBehaviour> CreateBehaviour(const Engine::Director& director) const override;
};

/// The bound `SkillActionController` plays a sound.
class PlayAudioAsset : public Engine::ClipAsset {
public:
    std::shared_ptr<Engine::AudioClip> clip;

    KAVEL_FIELDS(PlayAudioAsset, clip)

    std::unique_ptr<Engine::ClipBehaviour> CreateBehaviour(const Engine::Director& director) const override;
};

/// The bound `SkillActionController` runs at another speed, and at 1 afterwards.
class PlaySpeedAsset : public Engine::ClipAsset {
public:
    float _timeScale = 1;

    KAVEL_FIELDS(PlaySpeedAsset, _timeScale)

    std::unique_ptr<Engine::ClipBehaviour> CreateBehaviour(const Engine::Director& director) const override;
};

/// The bound `SkeletonAnimation` plays an animation that is stretched to fill the clip, and idles afterwards.
class SpineAnimationAsset : public Engine::ClipAsset {
public:
    std::string _animationName;

    KAVEL_FIELDS(SpineAnimationAsset, _animationName)

    std::unique_ptr<Engine::ClipBehaviour> CreateBehaviour(const Engine::Director& director) const override;
};

/// The bound scene object moves in a straight line, from one transform to another.
class TransformAsset : public Engine::ClipAsset {
public:
    Engine::ExposedReference _start, _end;

    KAVEL_FIELDS(TransformAsset, _start, _end)

    std::unique_ptr<Engine::ClipBehaviour> CreateBehaviour(const Engine::Director& director) const override;
};

}  // namespace CustomTimelineTrack

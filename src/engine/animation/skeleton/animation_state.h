#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton/skeleton_data.h"

namespace Engine {

struct TrackEntry {
    const SkeletonClip* animation = nullptr;  ///< Never null.
    bool loop = false;
    double time = 0;      ///< Since it started. It goes on counting past the animation's end.
    double startsAt = 0;  ///< While it is queued: the time of the entry before it at which it takes over.

    /// The moment of the animation that is shown.
    float AnimationTime() const;
};

/// What a skeleton plays, on numbered tracks. Where tracks key the same value, the higher one wins. An animation that
/// does not loop holds its last pose.
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

    /// Plays an animation now, and drops the track's queue. A name that the skeleton does not have is logged as an
    /// error and changes nothing: the result is false then.
    bool SetAnimation(int track, std::string_view name, bool loop);
    /// Queues an animation to start `delay` seconds after the one before it ends, or ends its current loop. On an
    /// empty track it starts now.
    bool AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
    /// Null for an empty track. Good until the state changes.
    const TrackEntry* Current(int track) const;

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }

private:
    friend class Skeleton;

    /// The first entry plays; the others are queued. Never empty.
    using Track = std::vector<TrackEntry>;

    const SkeletonClip* Find(std::string_view name) const;
    void Advance(double delta);

    std::shared_ptr<const SkeletonData> data_;
    std::map<int, Track> tracks_;
    float timeScale_ = 1;
    bool changed_ = false;  ///< Since the skeleton was last posed.
};

}  // namespace Engine

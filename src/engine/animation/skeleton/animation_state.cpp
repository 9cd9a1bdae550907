/*
 * Keeps, for each track, the entry that plays and those that wait behind it. Callers set or queue
 * animations by name; Advance moves the front entries on and replaces them when their successors
 * are due. `changed_` collects whether the pose may differ, so that the skeleton can skip needless
 * work.
 */
#include "engine/animation/skeleton/animation_state.h"

#include <algorithm>
#include <cmath>

#include "engine/base/console.h"

namespace Engine {

float TrackEntry::AnimationTime() const {
    const double duration = animation->duration;
    // With a duration of 2, a time of 5 shows moment 1 in a loop and holds moment 2 otherwise.
    return static_cast<float>(loop && duration > 0 ? std::fmod(time, duration) : std::min(time, duration));
}

bool AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const SkeletonClip* animation = Find(name);
    if (animation == nullptr) return false;
    // The new list of one entry replaces the queue along with what was playing.
    tracks_[track] = {{animation, loop}};
    changed_ = true;
    return true;
}

bool AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    if (!tracks_.contains(track)) return SetAnimation(track, name, loop);
    const SkeletonClip* animation = Find(name);
    if (animation == nullptr) return false;

    Track& entries = tracks_[track];
    const TrackEntry& last = entries.back();
    const double duration = last.animation->duration;
    // For a clip of 2 seconds at time 5, a loop ends at (2 + 1) * 2 = 6; without looping it is
    // over, so the end is 5, which is now.
    const double end =
        last.loop && duration > 0 ? (std::floor(last.time / duration) + 1) * duration : std::max(duration, last.time);
    entries.push_back({animation, loop, 0, end + (delay > 0 ? delay : 0)});
    return true;
}

const TrackEntry* AnimationState::Current(int track) const {
    const auto found = tracks_.find(track);
    return found != tracks_.end() ? &found->second.front() : nullptr;
}

const SkeletonClip* AnimationState::Find(std::string_view name) const {
    const SkeletonClip* animation = data_->FindAnimation(name);
    if (animation == nullptr) Console::Error(Format("The skeleton '{0}' has no animation '{1}'", data_->Name(), name));
    return animation;
}

void AnimationState::Advance(double delta) {
    constexpr double kTolerance = 1e-6;
    delta *= timeScale_;
    // A time scale of zero or less stops playback; it does not run backwards.
    if (!(delta > 0) || !std::isfinite(delta)) return;
    for (auto& [number, entries] : tracks_) {
        const TrackEntry& current = entries.front();
        // Tested before the time is added, so the step that reaches the end still counts as a
        // change. After it the held pose needs no new work.
        changed_ |= current.loop || current.time < current.animation->duration;
        entries.front().time += delta;
        // One long step can pass several short entries, and what is left over carries on: 2.3
        // against a start at 2 begins the next at 0.3. The tolerance absorbs rounding in the
        // summed times.
        while (entries.size() > 1 && entries[0].time + kTolerance >= entries[1].startsAt) {
            entries[1].time = std::max(entries[0].time - entries[1].startsAt, 0.0);
            entries.erase(entries.begin());
            changed_ = true;
        }
    }
}

}  // namespace Engine

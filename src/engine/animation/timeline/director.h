#pragma once

#include <memory>
#include <string>

#include "engine/animation/timeline/timeline.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"

namespace Engine {

/// Plays a timeline once through. Switching the component off holds the timeline where it is; deactivating or
/// destroying its object stops it.
class Director : public Component {
public:
    std::shared_ptr<Timeline> timeline;
    bool playOnAwake = true;                          ///< Plays whenever it is enabled.
    bool manualUpdate = false;                        ///< Time moves only in `Evaluate`.
    OrderedMap<std::string, Ref<Object>> bindings;    ///< By track name.
    OrderedMap<std::string, Ref<Object>> references;  ///< By the names of exposed references.

    KAVEL_FIELDS(Director, timeline, playOnAwake, manualUpdate, bindings, references)

    /// Starts from the beginning, unless it is playing. No clip starts before the next evaluation.
    void Play();
    /// Ends the clips that are under way and raises `Stopped`, unless it is not playing.
    void Stop();
    bool IsPlaying() const { return playback_ != nullptr; }
    /// Seconds into the timeline; 0 while it is not playing.
    double Time() const;

    /// Moves a playing timeline on. Clips start and end in the order of their times; of a clip that ends and one that
    /// starts at the same moment, the first is over before the second begins. Callbacks may stop, restart and destroy
    /// the director.
    void Evaluate(double delta);

    /// Raised once for each play: at the end of the timeline, or when it is stopped.
    Event<Director&>& Stopped() { return stopped_; }

    /// The referenced object as a `T`, or the `T` of a referenced scene object; empty when there is none.
    template <class T>
    Ref<T> Resolve(const ExposedReference& reference) const {
        const Ref<Object>* found = references.Find(reference.name);
        return found != nullptr ? ClipContext{.binding = *found}.Bound<T>() : nullptr;
    }

private:
    class Playback;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Stop(); }

    std::shared_ptr<Playback> playback_;
    Event<Director&> stopped_;
    ScopedSubscription step_;
};

}  // namespace Engine

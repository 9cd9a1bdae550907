#pragma once

#include <memory>

#include "engine/animation/clips/animation_clip.h"
#include "engine/base/event.h"

namespace Engine {

/// Plays one clip on its object and those below it, in game time. Disabling it stops the clip.
class Animation : public Component {
public:
    std::shared_ptr<AnimationClip> clip;
    bool playAutomatically = true;  ///< Plays whenever it is enabled.

    KAVEL_FIELDS(Animation, clip, playAutomatically)

    /// Plays `clip` from its start, and shows that at once. While the component is not active the clip waits there.
    void Play();
    /// Leaves the objects as they are.
    void Stop();
    bool IsPlaying() const { return playing_ != nullptr; }

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Advance();

    std::shared_ptr<BoundClip> playing_;
    double time_ = 0;
    ScopedSubscription step_;
};

}  // namespace Engine

#pragma once

#include <functional>
#include <memory>

#include "engine/base/object.h"

namespace Engine {

namespace Detail {
struct TweenState;
}

enum class Ease { Linear, QuadraticOut };

/// Names a change over scaled game time, which begins with the next animation step and runs whether or not this handle
/// is kept. A handle that is empty, or whose tween has ended, ignores every call. Main thread only.
class Tween {
public:
    static constexpr int kEndless = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<Detail::TweenState> state) : state_(std::move(state)) {}

    /// `Ease::QuadraticOut` at first; a sequence has none of its own.
    Tween SetEase(Ease ease) const;
    /// Plays `count` times, or `kEndless`, each time from the start.
    Tween SetLoops(int count) const;
    /// Rounds the values of `Tweens::Value` to whole numbers.
    Tween SetSnapping(bool snapping) const;
    /// The tween ends, unfinished, when `target` is destroyed: its callbacks may capture it. `Tweens::Kill` finds it.
    Tween SetTarget(const Object& target) const;
    /// Called once, after the last value. A tween that is killed without completion never calls it.
    Tween OnComplete(std::function<void()> callback) const;

    /// With `complete`, a tween that is not endless first takes its last value and calls its completion.
    void Kill(bool complete = false) const;
    bool IsActive() const;

protected:
    /// Null once the tween has ended.
    std::shared_ptr<Detail::TweenState> Lock() const;

private:
    friend class Sequence;

    std::weak_ptr<Detail::TweenState> state_;
};

/// Tweens and waits, one after another. Each tween reads its start value when its turn comes.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// Takes over a tween that has not begun; it ends with the sequence. Throws for one that is endless or taken.
    Sequence Append(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
};

/// A failure in a callback is reported as unhandled and ends that tween.
namespace Tweens {

/// Calls `apply` with the eased progress from 0 to 1, after calling `begin`, which may be empty, once.
Tween Progress(float duration, std::function<void()> begin, std::function<void(float)> apply);
/// From what `get` gives when the tween begins.
Tween Value(std::function<float()> get, std::function<void(float)> set, float end, float duration);
Tween Value(float start, float end, float duration, std::function<void(float)> set);
Sequence NewSequence();

/// Kills every tween whose target is `target`, those inside sequences too.
void Kill(const Object& target, bool complete = false);

}  // namespace Tweens
}  // namespace Engine

/*
 * Runs a tween as a routine: start delay, passes, over-stay, callback, then `Resume`, which by
 * default destroys the component. `PlayTween` stores the settings that the routine reads as it
 * goes, and `BeginNextPass` decides after each pass whether another follows.
 */
#include "framework/core/tweeners/base_tweener.h"

#include "engine/base/console.h"

using namespace Engine;

namespace Kavel {

void BaseTweener::PlayTween(EN_TweenerPlayMode mode, float duration, float startDelay, float overStay, int limitNumber,
                            std::function<void()> callback, bool ignoreTimeScale) {
    StopAllRoutines();
    mode_play = mode;
    dur_time = duration;
    startDelay_time = startDelay;
    overStay_time = overStay;
    number_limit = limitNumber;
    action_callback = std::move(callback);
    is_ignore_timeScale = ignoreTimeScale;
    is_plus = true;
    StartRoutine(TweenRoutine(++runs_));
}

void BaseTweener::OnDisable() {
    // The flag is cleared before `Resume`, so that being disabled again during the destruction
    // does nothing.
    if (std::exchange(is_playing, false)) Resume();
}

bool BaseTweener::BeginNextPass() {
    using enum EN_TweenerPlayMode;
    const bool counted = mode_play == LimitNumberLoop || mode_play == LimitNumberPingPong;
    // A limit of 3 gives three passes: it falls to 2, then to 1, and the third pass ends here. A
    // limit of 0 still plays one.
    if (mode_play == Once || (counted && number_limit <= 1)) return false;
    if (counted) --number_limit;
    if (mode_play != Loop) is_plus = !is_plus;
    return true;
}

Routine BaseTweener::TweenRoutine(int run) {
    is_playing = true;
    double lastRealTime = Time::Now(Clock::Real);
    const auto increment = [&] {
        const double now = Time::Now(Clock::Real);
        return is_ignore_timeScale ? static_cast<float>(now - std::exchange(lastRealTime, now)) : Time::Delta();
    };
    const auto wasEnded = [&] { return !IsAlive() || !is_playing || run != runs_; };

    for (float waited = 0; (waited += increment()) < startDelay_time;) co_yield Wait::EndOfFrame();

    for (float passed = 0;;) {
        passed += increment();
        const float progress = dur_time > 0 ? Clamp01(passed / dur_time) : 1;
        ChangeValue(is_plus ? progress : 1 - progress);
        // `ChangeValue` may run foreign code that destroys, disables or restarts this tweener, so
        // this comes before any further use of its state.
        if (wasEnded()) co_return;
        if (progress >= 1) {
            if (!BeginNextPass()) break;
            // Time beyond the end of a pass is dropped, not carried over.
            passed = 0;
        }
        co_yield Wait::EndOfFrame();
    }

    for (float waited = 0; (waited += increment()) < overStay_time;) co_yield Wait::EndOfFrame();

    if (const auto callback = std::exchange(action_callback, nullptr)) Guarded(callback);
    is_playing = false;
    Resume();
}

}  // namespace Kavel

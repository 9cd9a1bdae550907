#pragma once

#include <functional>

#include "engine/scene/scene_object.h"

namespace Kavel {

/// Both counted modes reverse after each pass.
enum class EN_TweenerPlayMode { Once, Loop, PingPong, LimitNumberLoop, LimitNumberPingPong };
KAVEL_ENUM(EN_TweenerPlayMode, Once, Loop, PingPong, LimitNumberLoop, LimitNumberPingPong)

class TweenDefine {};

/// The timing of a tween: a start delay, passes, an over-stay and a callback. A tweener sits on the object that it
/// animates, and destroys itself when it ends or is disabled while it plays. Main thread only.
class BaseTweener : public Engine::Component {
public:
    /// Replaces a running tween. The first value comes inside this call; on an inactive object none ever does.
    void PlayTween(EN_TweenerPlayMode mode, float duration, float startDelay, float overStay, int limitNumber,
                   std::function<void()> callback, bool ignoreTimeScale);

protected:
    EN_TweenerPlayMode mode_play = EN_TweenerPlayMode::Once;
    bool is_plus = true;
    float dur_time = 0;
    float startDelay_time = 0;
    float overStay_time = 0;
    std::function<void()> action_callback;
    bool is_playing = false;
    bool is_ignore_timeScale = false;
    int number_limit = 0;

    virtual void Init() {}
    virtual void ChangeValue(float progress) = 0;
    /// Ends the tweener's life.
    virtual void Resume() { Engine::DestroyImmediate(this); }

    void OnEnable() override { Init(); }
    void OnDisable() override;

private:
    Engine::Routine TweenRoutine(int run);
    /// Turns round or counts a pass off, as the mode has it. False when that was the last pass.
    bool BeginNextPass();

    int runs_ = 0;  ///< Tells a routine that a callback has started another in its place.
};

}  // namespace Kavel

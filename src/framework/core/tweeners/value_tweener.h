#pragma once

#include <memory>

#include "framework/core/tweeners/base_tweener.h"

namespace Kavel {

/// Hands a delegate a number under uniform acceleration. It also serves as a timer, and as progress from 0 to 1.
class ValueTweener : public BaseTweener {
public:
    using EventValueChange = std::function<void(float)>;

    ValueTweener& SetTweenerPlayMode(EN_TweenerPlayMode mode) { return Set(play_mode, mode); }
    ValueTweener& SetLimitNumber(int count) { return Set(limit_number, count); }
    ValueTweener& SetOverCallBack(std::function<void()> callback) { return Set(over_call_back, std::move(callback)); }
    ValueTweener& SetStartDelayTime(float seconds) { return Set(value_startDelay_time, seconds); }
    ValueTweener& SetOverDelayTime(float seconds) { return Set(value_overStay_time, seconds); }
    ValueTweener& SetIgnoreTimeScale(bool ignore) { return Set(ignore_time_scale, ignore); }
    /// The transform is not used.
    ValueTweener& SetValue(Engine::Ref<Engine::Transform>, float start, float speed, float acceleration, float duration,
                           EventValueChange onValueChange) {
        return SetProperty(start, speed, acceleration, duration, std::move(onValueChange));
    }
    ValueTweener& SetProperty(float start, float speed, float acceleration, float duration,
                              EventValueChange onValueChange);

    /// Starts the tween. One that is shorter than a frame may end, and be destroyed, inside this call.
    void Open();
    /// Ends it at once, without the callback.
    void Kill() { Resume(); }

private:
    template <class T>
    ValueTweener& Set(T& field, T value) {
        field = std::move(value);
        return *this;
    }

    void ChangeValue(float progress) override;

    float value_start = 0;
    float value_speed = 0;
    float value_addSpeed = 0;
    float value_time = 0;
    float value_startDelay_time = 0;
    float value_overStay_time = 0;
    EN_TweenerPlayMode play_mode = EN_TweenerPlayMode::Once;
    int limit_number = 0;
    std::function<void()> over_call_back;
    bool ignore_time_scale = false;
    std::shared_ptr<const EventValueChange> OnValueChange;  ///< Shared, as it may be replaced while it runs.
};

}  // namespace Kavel

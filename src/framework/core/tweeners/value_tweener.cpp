/*
 * Keeps its own settings until `Open` hands the timing to `PlayTween`, so a later change of mode,
 * delay or callback waits for the next `Open`. The motion values are read afresh at each step.
 */
#include "framework/core/tweeners/value_tweener.h"

#include "engine/base/console.h"
#include "framework/core/tools/numbers.h"

namespace Kavel {

KAVEL_REGISTER(ValueTweener)

ValueTweener& ValueTweener::SetProperty(float start, float speed, float acceleration, float duration,
                                        EventValueChange onValueChange) {
    value_start = start;
    value_speed = speed;
    value_addSpeed = acceleration;
    value_time = duration;
    OnValueChange = onValueChange ? std::make_shared<EventValueChange>(std::move(onValueChange)) : nullptr;
    return *this;
}

void ValueTweener::Open() {
    if (!(value_time > 0)) return Engine::Console::Error("");
    PlayTween(play_mode, value_time, value_startDelay_time, value_overStay_time, limit_number, over_call_back,
              ignore_time_scale);
}

void ValueTweener::ChangeValue(float progress) {
    // The local copy keeps the delegate alive even if its call destroys this tweener.
    if (const auto receiver = OnValueChange) {
        (*receiver)(Tools::GetTargetPos(value_start, value_speed, value_addSpeed, value_time * progress));
    }
}

}  // namespace Kavel

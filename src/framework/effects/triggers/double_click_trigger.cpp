#include "framework/effects/triggers/double_click_trigger.h"

using namespace Engine;

KAVEL_REGISTER(DoubleClickTrigger)

void DoubleClickTrigger::OnPointerDown(PointerEvent&) {
    const double now = Time::Now(Clock::Real);
    if (raiseTime && now < *raiseTime) {
        raiseTime.reset();
        onDoubleClick.Raise();
    } else {
        raiseTime = now + IntervalSecond;
    }
}

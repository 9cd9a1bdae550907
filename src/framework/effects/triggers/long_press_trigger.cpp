#include "framework/effects/triggers/long_press_trigger.h"

using namespace Engine;

KAVEL_REGISTER(LongPressTrigger)

void LongPressTrigger::OnEnable() {
    EndTouch();
    isFireLongPress = false;
}

void LongPressTrigger::OnPointerDown(PointerEvent& event) {
    isTouching = true;
    // A long press that slid off the object ended without a click, and must not swallow this one.
    if (event.button == MouseButton::Left) isFireLongPress = false;
}

void LongPressTrigger::EndTouch() {
    isTouching = false;
    raiseTime = 0;
    Interval = IntervalSecond;
}

void LongPressTrigger::Update() {
    if (!isTouching) return;
    raiseTime += Time::Delta();
    if (raiseTime < Interval) return;
    raiseTime -= Interval;
    Interval = IntervalRepeatSecond;
    isTouching = EnableRepeat;
    isFireLongPress = true;
    onLongPointerDown.Raise();
}

void LongPressTrigger::OnPointerClick(PointerEvent& event) {
    if (event.button != MouseButton::Left) return;
    if (!std::exchange(isFireLongPress, false) && IsActiveAndEnabled()) m_OnClick.Raise();
}

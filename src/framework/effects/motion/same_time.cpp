#include "framework/effects/motion/same_time.h"

using namespace Engine;

KAVEL_REGISTER(PositionSameTime)
KAVEL_REGISTER(RotateFromToSameTime)
KAVEL_REGISTER(RotateSameTime)

void Framework::SameTime::Update() {
    if (!(duration > 0)) return;
    // One phase for both passes: at the very moment of the turn the object is at the far end, not back at the start.
    const double phase = std::fmod(Time::Now() / duration, pingPong_ ? 2 : 1);
    Show(aniCurve.Evaluate(static_cast<float>(phase > 1 ? 2 - phase : phase)));
}

void PositionSameTime::Show(float value) {
    const Vector3 position = LerpUnclamped(from, to, value);
    isWorld ? GetTransform().SetPosition(position) : GetTransform().SetLocalPosition(position);
}

void RotateFromToSameTime::Show(float value) {
    const Vector3 angles = LerpUnclamped(from, to, value);
    isWorld ? GetTransform().SetEulerAngles(angles) : GetTransform().SetLocalEulerAngles(angles);
}

void RotateSameTime::Show(float value) { GetTransform().SetLocalEulerAngles({0, std::fmod(value * 360, 360.f), 0}); }

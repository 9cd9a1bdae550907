/*
 * Runs a `ShakeMotion` on the chosen clock and passes its offset to a camera. `Play` builds the
 * motion and notes the time. `Update` then steps it by the time that has passed, scaled by the
 * game speed, until the motion reports its end and `Stop` drops it.
 */
#include "framework/battle/camera/shake.h"

#include <algorithm>

#include "engine/base/random.h"

using namespace Engine;

namespace Kavel {

KAVEL_REGISTER(Shake)

void Shake::Play() {
    Stop();
    Reset();
    motion_.emplace(CurrentSettings());
    lastTime_ = Now();
}

void Shake::Stop() {
    if (shakeCamera) shakeCamera->ResetWorldToCameraMatrix();
    motion_.reset();
}

void Shake::Reset() {
    if (shakeMode != ShakeMode::XYDirection) return;
    swing_.x = shakeXYRandomX ? GetRandomValue(volumeShakeXYRandomX, volumeShakeXYRandomXLimit) : volumeShakeXY.x;
    swing_.y = shakeXYRandomY ? GetRandomValue(volumeShakeXYRandomY, volumeShakeXYRandomYLimit) : volumeShakeXY.y;
}

float Shake::GetRandomValue(Vector2 randomRange, float limitVolume) {
    const float value = Random::Range(std::min(randomRange.x, randomRange.y), std::max(randomRange.x, randomRange.y));
    // With a limit of 3, a draw of 6 becomes 3 and one of -4 becomes -3.
    return limitVolume > 0 ? Clamp(value, -limitVolume, limitVolume) : value;
}

void Shake::DoShake(Vector2 newValue) {
    if (shakeCamera) TurnView(*shakeCamera, Vector3(newValue, 0));
}

void Shake::Update() {
    if (!motion_) return;
    const double before = std::exchange(lastTime_, Now());
    // A last time of zero or less can't be measured from, so this update only records the clock.
    if (before <= 0) return;

    const auto progress = motion_->Step(static_cast<float>(lastTime_ - before) * gameSpeed_, CurrentSettings());
    // Leaves before `DoShake`, which would put a turned view over the one that `Stop` has just
    // restored.
    if (progress == ShakeMotion::Progress::Ended) return Stop();
    DoShake(motion_->Offset());
    // The new amplitudes count from the next step on.
    if (progress == ShakeMotion::Progress::HalfSwingEnded) Reset();
}

double Shake::Now() const { return Time::Now(ignoreTimeScale ? Clock::Real : Clock::Scaled); }

ShakeMotion::Settings Shake::CurrentSettings() const {
    return {.mode = shakeMode,
            .duration = shakeDuration,
            .count = numberShake,
            .speed = shakeSpeed,
            .swing = swing_,
            .radius = volumeShakeRotate,
            .amountMin = shakeAmountMin,
            .amountMax = shakeAmountMax};
}

}  // namespace Kavel

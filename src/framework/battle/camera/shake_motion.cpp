/*
 * Computes how far a view is turned in each of three shake modes, and applies such a turn to a
 * camera. `Step` picks the movement by the mode given at the start. Swings and circles use up
 * `remaining_`, while the random mode runs on played time and then heads back to rest. After the
 * last circle `Settle` takes over.
 */
#include "framework/battle/camera/shake_motion.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/scene/transform.h"

using namespace Engine;

namespace Kavel {

ShakeMotion::ShakeMotion(const Settings& settings) : start_(settings), remaining_(settings.count) {}

ShakeMotion::Progress ShakeMotion::Step(float delta, const Settings& now) {
    switch (start_.mode) {
        case ShakeMode::XYDirection:
            return Swing(delta, now.swing);
        case ShakeMode::AreaRandom2D:
            return Wander(delta, now.amountMin, now.amountMax);
        case ShakeMode::Rotate:
            return remaining_ > 0 ? Circle(delta) : Settle(delta);
    }
    return Progress::Ended;
}

ShakeMotion::Progress ShakeMotion::Swing(float delta, Vector2 amplitude) {
    if (remaining_ <= 0) return Progress::Ended;
    const float step = std::max(delta * start_.speed, 0.f);
    phase_ = Clamp01(returning_ ? phase_ - step : phase_ + step);
    // A sideways swing is a turn about the y axis.
    offset_ = Vector2(amplitude.y, amplitude.x) * phase_ * PixelScale;

    // A negative speed would never arrive: it uses its swings up without moving.
    if (start_.speed >= 0 && phase_ != (returning_ ? 0.f : 1.f)) return Progress::Moved;
    // Only the way back completes a swing, so a count of 2 gives four half swings.
    if (returning_) --remaining_;
    returning_ = !returning_;
    return Progress::HalfSwingEnded;
}

ShakeMotion::Progress ShakeMotion::Wander(float delta, float amountMin, float amountMax) {
    const float reach = std::max(delta * start_.speed, 0.f);
    Vector2 goal(0);
    if (played_ < start_.duration) {
        played_ += delta;
        goal = Random::InsideUnitCircle() * Random::Range(amountMin, amountMax) * PixelScale;
    } else if (Length(offset_) <= reach) {
        // Time is up, and rest is no further away than one step.
        return Progress::Ended;
    }
    const float distance = Length(goal - offset_);
    // With a distance of 4 and a reach of 1 it covers a quarter of the way. A distance of 0 takes
    // the first branch, so nothing is divided by it.
    offset_ = distance <= reach ? goal : LerpUnclamped(offset_, goal, reach / distance);
    return Progress::Moved;
}

ShakeMotion::Progress ShakeMotion::Circle(float delta) {
    phase_ = Clamp01(phase_ + delta * start_.speed);
    const float angle = 2 * kPi * (start_.radius > 0 ? phase_ : 1 - phase_);
    offset_ = Vector2(std::sin(angle), std::cos(angle)) * start_.radius * PixelScale;
    if (phase_ >= 1) {
        // `Settle` counts on the same phase: left at 1, it would end at once and skip the return.
        phase_ = 0;
        --remaining_;
        // Whole turns are dropped, so an offset of 370 degrees returns from 10.
        circlesEnd_ = {std::fmod(offset_.x, 360.f), std::fmod(offset_.y, 360.f)};
    }
    return Progress::Moved;
}

ShakeMotion::Progress ShakeMotion::Settle(float delta) {
    // A step of 0.005 s is a quarter of the return.
    phase_ = Clamp01(phase_ + delta / TimeResume);
    offset_ = circlesEnd_ * (1 - phase_);
    return phase_ >= 1 ? Progress::Ended : Progress::Moved;
}

void TurnView(Camera& camera, const Vector3& degrees) {
    camera.SetWorldToCameraMatrix(Compose(Vector3(0), FromEuler(degrees), {1, 1, -1}) *
                                  camera.GetTransform().WorldToLocal());
}

}  // namespace Kavel

/*
 * Holds the scrolling formulas as functions without state of their own; the caller keeps the
 * velocity from step to step.
 */
#include "engine/ui/controls/scroll_physics.h"

#include <algorithm>

namespace Engine::ScrollPhysics {

float RubberBand(float overshoot, float viewSize) {
    if (viewSize <= 0) return 0;
    // In a view of 100, a pull of 100 past the end gives about 35.5, with the sign of the pull.
    return std::copysign((1 - 1 / (std::abs(overshoot) * 0.55f / viewSize + 1)) * viewSize, overshoot);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float frequency = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-frequency * deltaTime);
    const float distance = current - target;
    const float pull = (velocity + frequency * distance) * deltaTime;
    const float remaining = (distance + pull) * decay;
    // A changed sign means that the step ran past the target, so it stops there at rest.
    if (remaining * distance < 0) {
        velocity = 0;
        return target;
    }
    velocity = (velocity - frequency * pull) * decay;
    return target + remaining;
}

float Decelerate(float velocity, float rate, float deltaTime) {
    // The power makes the loss independent of the frame rate: at a rate of 0.135, 1000 falls to
    // 135 after a second of any steps.
    velocity *= std::pow(Clamp01(rate), deltaTime);
    return std::abs(velocity) < 1 ? 0 : velocity;
}

Rect GrowToView(Rect content, Vector2 viewSize, Vector2 pivot) {
    const Vector2 missing{std::max(viewSize.x - content.width, 0.f), std::max(viewSize.y - content.height, 0.f)};
    // Content 40 short with pivot 0.25 grows by 10 before and 30 after.
    return Rect::FromMinMax(content.Min() - missing * pivot, content.Max() + missing * (1.f - pivot));
}

Vector2 OffsetToCover(const Rect& content, const Rect& view) {
    constexpr float kTolerance = 0.001f;
    Vector2 offset{0};
    for (int axis = 0; axis < 2; ++axis) {
        const float gapBefore = content.Min()[axis] - view.Min()[axis];
        const float gapAfter = view.Max()[axis] - content.Max()[axis];
        offset[axis] = gapBefore > kTolerance ? -gapBefore : gapAfter > kTolerance ? gapAfter : 0;
    }
    return offset;
}

}  // namespace Engine::ScrollPhysics

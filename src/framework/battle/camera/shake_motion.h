#pragma once

#include "engine/base/enum.h"
#include "engine/graphics/camera.h"

namespace Kavel {

enum class ShakeMode { XYDirection = 1, AreaRandom2D, Rotate };
KAVEL_ENUM(ShakeMode, XYDirection, AreaRandom2D, Rotate)

/// How far a shaken view is turned, step by step. It knows no clock and no camera: its owner brings both.
class ShakeMotion {
public:
    static constexpr float TimeResume = 0.02f;   ///< Seconds of the return to rest after the last circle.
    static constexpr float PixelScale = 0.005f;  ///< Degrees for a layout pixel.

    /// Amplitudes are in layout pixels.
    struct Settings {
        ShakeMode mode = ShakeMode::XYDirection;
        float duration = 0;  ///< Of the random mode.
        int count = 0;       ///< Swings or circles.
        float speed = 0;     ///< Half swings, degrees or circles a second.
        Engine::Vector2 swing{0};
        float radius = 0;  ///< Of the circles; its sign is their direction.
        float amountMin = 0;
        float amountMax = 0;
    };

    enum class Progress { Moved, HalfSwingEnded, Ended };

    /// Starts from rest.
    explicit ShakeMotion(const Settings& settings);

    /// The swing and the amounts are taken from `now`; all else stays as it was at the start.
    Progress Step(float delta, const Settings& now);
    /// Degrees about the view's x and y axes.
    Engine::Vector2 Offset() const { return offset_; }

private:
    Progress Swing(float delta, Engine::Vector2 amplitude);
    Progress Wander(float delta, float amountMin, float amountMax);
    Progress Circle(float delta);
    Progress Settle(float delta);

    Settings start_;
    int remaining_;
    float played_ = 0;
    float phase_ = 0;  ///< 0 to 1: of the amplitude, of a circle, or of the return to rest.
    bool returning_ = false;
    Engine::Vector2 offset_{0};
    Engine::Vector2 circlesEnd_{0};
};

/// Turns the view about the camera's own position, until its view matrix is reset. The transform stays as it is.
void TurnView(Engine::Camera& camera, const Engine::Vector3& degrees);

}  // namespace Kavel

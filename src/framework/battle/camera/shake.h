#pragma once

#include <optional>

#include "framework/battle/camera/shake_motion.h"

namespace Kavel {

/// Shakes a camera's view, on a clock that can be slowed or held. Amplitudes are in layout pixels. Main thread only.
class Shake : public Engine::Component {
public:
    using ShakeMode = Kavel::ShakeMode;

    static constexpr float TimeResume = ShakeMotion::TimeResume;
    static constexpr float PixelScale = ShakeMotion::PixelScale;

    ShakeMode shakeMode = ShakeMode::XYDirection;
    float shakeDuration = 1;  ///< Of the random mode; the others last for `numberShake` swings or circles.
    int numberShake = 2;
    float shakeSpeed = 20;
    bool ignoreTimeScale = false;
    Engine::Vector2 volumeShakeXY{5};
    bool shakeXYRandomX = false;  ///< Draws that axis's amplitude anew for each half swing.
    bool shakeXYRandomY = false;
    Engine::Vector2 volumeShakeXYRandomX{5};  ///< The ends of the range, in any order.
    Engine::Vector2 volumeShakeXYRandomY{5};
    float volumeShakeXYRandomXLimit = 0;
    float volumeShakeXYRandomYLimit = 0;
    float volumeShakeRotate = 0;
    float shakeAmountMin = 0;
    float shakeAmountMax = 0;
    Engine::Ref<Engine::Camera> shakeCamera;

    KAVEL_FIELDS(Shake, shakeMode, shakeDuration, numberShake, shakeSpeed, ignoreTimeScale, volumeShakeXY,
                 shakeXYRandomX, shakeXYRandomY, volumeShakeXYRandomX, volumeShakeXYRandomY, volumeShakeXYRandomXLimit,
                 volumeShakeXYRandomYLimit, volumeShakeRotate, shakeAmountMin, shakeAmountMax, shakeCamera)

    /// Starts from rest, also while it plays.
    void Play();
    /// Gives the camera its own view back.
    void Stop();
    void PlayOver() { Stop(); }
    /// Draws the amplitudes of the swing anew.
    void Reset();
    void SetShakeMode(ShakeMode setShakeMode) { shakeMode = setShakeMode; }
    /// 0 holds the view where it is.
    void ChangeGameSpeed(float gameSpeed) { gameSpeed_ = gameSpeed; }
    bool IsPlay() const { return motion_.has_value(); }

    /// A number in the range whose magnitude is capped by `limitVolume`, if that is positive.
    static float GetRandomValue(Engine::Vector2 randomRange, float limitVolume);
    /// Turns the view by so many degrees about its x and y axes.
    void DoShake(Engine::Vector2 newValue);

private:
    void Update() override;

    double Now() const;
    ShakeMotion::Settings CurrentSettings() const;

    std::optional<ShakeMotion> motion_;
    Engine::Vector2 swing_{0};
    float gameSpeed_ = 1;
    double lastTime_ = 0;
};

}  // namespace Kavel

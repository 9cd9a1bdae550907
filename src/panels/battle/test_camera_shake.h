#pragma once

#include <optional>

#include "framework/battle/camera/shake_motion.h"
#include "panels/battle/camera_panel.h"

/// Shakes the battle camera as a skill does, so that the numbers can be tuned by eye. Amplitudes are in layout pixels.
class TestCameraShake : public Panels::CameraPanel {
public:
    using ShakeMode = Kavel::ShakeMode;

    static constexpr float TimeResume = Kavel::ShakeMotion::TimeResume;
    static constexpr float PiexlScale = Kavel::ShakeMotion::PixelScale;

    Engine::Ref<Engine::Camera> shakeCamera;
    ShakeMode shakeMode = ShakeMode::XYDirection;  ///< A value that is no mode swings too.
    float shakeDuration = 1;  ///< Of the random mode; the others last for `numberShake` swings or turns.
    int numberShake = 2;
    float shakeSpeed = 20;
    Engine::Vector2 volumeShakeXY{5};
    float volumeShakeRotate = 0;  ///< Its sign is the direction.
    float shakeAmountMin = 0;
    float shakeAmountMax = 0;

    KAVEL_FIELDS(TestCameraShake, shakeCamera, shakeMode, shakeDuration, numberShake, shakeSpeed, volumeShakeXY,
                 volumeShakeRotate, shakeAmountMin, shakeAmountMax)

    /// Starts from rest, also while it plays.
    void Play();
    /// Gives the camera its own view back, and clears.
    void Stop();
    void PlayOver() { Stop(); }
    /// Makes the dummy heroes anew.
    void Clear() { RespawnHeroes(); }
    /// Turns the view by these Euler angles.
    void DoShake(float x, float y, float z);

private:
    void Update() override;
    void OnGui() override;

    Kavel::ShakeMotion::Settings CurrentSettings() const;

    std::optional<Kavel::ShakeMotion> motion_;  ///< While it plays.
};

/*
 * Shakes a camera with settings that can be changed while it runs. Play stops any earlier shake
 * and creates a motion, which Update steps with the current settings and turns into a view offset.
 * When the motion ends, Stop drops it and resets the camera's matrix.
 */
#include "panels/battle/test_camera_shake.h"

#include "engine/async/time.h"
#include "engine/ui/gui/gui.h"
#include "panels/big_buttons.h"

using namespace Engine;
using Kavel::ShakeMotion;
using Panels::BigButtons;

KAVEL_REGISTER(TestCameraShake)

ShakeMotion::Settings TestCameraShake::CurrentSettings() const {
    // A value that matches no named mode falls back to XYDirection.
    return {.mode = EnumName(shakeMode).empty() ? ShakeMode::XYDirection : shakeMode,
            .duration = shakeDuration,
            .count = numberShake,
            .speed = shakeSpeed,
            .swing = volumeShakeXY,
            .radius = volumeShakeRotate,
            .amountMin = shakeAmountMin,
            .amountMax = shakeAmountMax};
}

void TestCameraShake::Play() {
    Stop();
    motion_.emplace(CurrentSettings());
}

void TestCameraShake::Stop() {
    motion_.reset();
    if (shakeCamera) shakeCamera->ResetWorldToCameraMatrix();
    Clear();
}

void TestCameraShake::DoShake(float x, float y, float z) {
    if (shakeCamera) Kavel::TurnView(*shakeCamera, {x, y, z});
}

void TestCameraShake::Update() {
    if (!motion_) return;
    // Returns before DoShake, or the last offset would be applied again after the reset.
    if (motion_->Step(Time::Delta(), CurrentSettings()) == ShakeMotion::Progress::Ended) return Stop();
    DoShake(motion_->Offset().x, motion_->Offset().y, 0);
}

void TestCameraShake::OnGui() {
    const BigButtons buttons;
    DrawMapRow();
    if (BigButtons::Draw("震动", motion_ ? BigButtons::kPlayingTint : Color::White())) Play();
    Gui::Space(kSpaceBeforeStop);
    if (motion_ && BigButtons::Draw("停止")) Stop();
}

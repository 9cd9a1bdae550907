/*
 * Animates three layers towards a focused slot or back. Play records where the layers are and
 * resets the timer, then Update moves them each frame until the duration has passed. Start resets
 * the markers before the base class sets up the map and heroes.
 */
#include "panels/battle/test_camera_focus.h"

#include "engine/async/time.h"
#include "engine/base/console.h"
#include "engine/ui/gui/gui.h"
#include "panels/big_buttons.h"

using namespace Engine;
using namespace BattleAdjust;
using Panels::BigButtons;

KAVEL_REGISTER(TestCameraFocus)

void TestCameraFocus::Start() {
    ShowMarkers(false);
    CameraPanel::Start();
}

Ref<RectTransform> TestCameraFocus::FocusLayer(std::size_t index) const {
    if (index >= focusRectTrs.size()) throw IndexError(Format("'{0}' needs three focus layers", Name()));
    return focusRectTrs[index];
}

void TestCameraFocus::ShowMarkers(bool showFocus) {
    for (const bool isLeft : {true, false}) {
        for (int slot = 1; slot <= kSlotCount; ++slot) {
            const auto marker = FocusLayer(1)->Find(Format(isLeft ? "LeftComp/{0}" : "RightComp/{0}", slot));
            // Slots that have no marker in the scene are passed over.
            if (!marker) continue;
            const bool isFocused = showFocus && isLeft == focusIsLeft && slot == focusPosIndex;
            Tools::SetImage(*marker->GetComponent<Image>(), isFocused ? FocusPointSpritePath : NormalPointSpritePath,
                            false, true, Sprites(), ".png");
        }
    }
}

void TestCameraFocus::Play(bool isPlayForward) {
    RespawnHeroes();
    ShowMarkers(isPlayForward);
    playTime_ = 0;
    duration_ = isPlayForward ? focusForwardDuration : focusResumeDuration;
    // None stands for the way back, and Update chooses between the focus and the resume curves by
    // it.
    focusMode_ = isPlayForward ? Tools::GetTipCameraFocusMode(focusPosIndex, focusIsLeft) : BattleCameraFocusMode::None;

    focusDataList_ = {{FocusLayer(0), focusChangeDataNear},
                      {FocusLayer(1), focusChangeDataGround},
                      {FocusLayer(2), focusChangeDataGround}};
    // Has to happen before the first Update, which moves the layers on from the sampled state.
    for (FocusData& layer : focusDataList_) layer.Sample();
    isPlay_ = true;
    isPlayForward_ = isPlayForward;
    isWaitOver_ = false;
}

void TestCameraFocus::Update() {
    if (!isPlay_) return;
    // The layers got their final progress in the frame before, so only the flags are left to
    // clear.
    if (isWaitOver_) return Stop();

    playTime_ += Time::Delta();
    // A duration of zero or less jumps straight to the end instead of dividing by it. With 0.3 s,
    // a play time of 0.15 s gives 0.5.
    const float progress = duration_ > 0 ? Clamp01(playTime_ / duration_) : 1;
    for (FocusData& layer : focusDataList_) {
        if (focusMode_ != BattleCameraFocusMode::None) {
            layer.Update(focusMode_, progress, focusPosXCure, focusPosYCure, focusScaleCure);
        } else {
            layer.Update(focusMode_, progress, resumePosXCure, resumePosYCure, resumeScaleCure);
        }
    }
    // Set after the layers have moved. Time beyond the duration means that progress was already
    // clamped to 1, so the end pose is reached even if a long frame overshoots.
    isWaitOver_ = playTime_ > duration_;
}

void TestCameraFocus::OnGui() {
    const BigButtons buttons;
    DrawMapRow();
    {
        const Gui::Row row;
        for (const bool forward : {true, false}) {
            const Color tint = isPlay_ && isPlayForward_ == forward ? BigButtons::kPlayingTint : Color::White();
            // Pressing either button during a play starts over from the current pose.
            if (BigButtons::Draw(forward ? "聚焦" : "恢复", tint)) Play(forward);
        }
    }
    Gui::Space(kSpaceBeforeStop);
    if (isPlay_ && BigButtons::Draw("停止")) Stop();
    if (BigButtons::Draw("日志")) Log();
}

void TestCameraFocus::Log() const {
    for (const Curve* curve :
         {&focusPosXCure, &focusPosYCure, &focusScaleCure, &resumePosXCure, &resumePosYCure, &resumeScaleCure}) {
        std::string text;
        for (int number = 0; const CurveKey& key : curve->Keys()) {
            text += Format("[{0}] time:{1} value:{2} inTangent:{3} outTangent:{4}\n", number++, key.time, key.value,
                           key.inTangent, key.outTangent);
        }
        Console::Log(text);
    }
}

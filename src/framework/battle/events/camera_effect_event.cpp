/*
 * Plays the camera effect that `eType` selects. A shake is handed to a `Shake` component on the
 * camera; the other effects each start a `Run`, which `Continue()` times through `Motion::Run`
 * while the stored action gets the progress. `Pause()` kills the timer but keeps the run, whose
 * `played` lets `Resume()` time only what is left. A new run stops the timer of the one before,
 * while a shake leaves the current run alone.
 */
#include "framework/battle/events/camera_effect_event.h"

#include "framework/battle/events/motion.h"

using namespace Engine;

namespace Kavel::BattleSkill {

/// One play of a timed effect, across its pauses.
struct CameraEffectEvent::Run {
    Ref<SceneObject> mask;
    Ref<ValueTweener> timer;
    // Seconds played so far; it outlasts a killed timer, and the next one starts from it.
    float played = 0;
    BattleCameraFocusMode focusMode = BattleCameraFocusMode::None;
    FocusAction onFocus;
    ResumeAction onResume;

    void StopTimer() {
        if (const auto running = std::exchange(timer, {})) running->Kill();
    }
    void Report(float progress, Vector2 offset) const {
        if (onFocus) onFocus(focusMode, progress, offset);
        if (onResume) onResume(progress);
    }
};

void CameraEffectEvent::Execute(bool reversedPlay, bool isUseSelfCamp, int playAtkPos, int playDefPos,
                                Ref<SceneObject> maskGo, Ref<Camera> camera, FocusAction focusAction,
                                ResumeAction resumeAction) {
    // A negative duration turns off the whole event, shakes included; zero does not.
    if (duration < 0) return;
    // Must come first: the focus side, the offset and the mirrored shake are worked out from it.
    reversedPlay_ = reversedPlay;
    switch (CameraEffectType{eType}) {
        case CameraEffectType::BlackMask:
            if (!maskGo) return;
            NewRun(maskGo);
            maskGo->SetActive(true);
            return Continue();
        case CameraEffectType::Shake:
            if (camera) PlayShake(*camera);
            return;
        case CameraEffectType::Focus: {
            Run& run = NewRun(maskGo);
            run.onFocus = std::move(focusAction);
            run.focusMode = FocusMode(isUseSelfCamp ? playAtkPos : playDefPos, playAtkPos);
            // Type `None` reports a finished focus at once, without an offset. A hero position
            // outside 1 to 10 also gives mode `None`, but passes through `Continue()` and so
            // reports the configured offset.
            if (CameraFocusType{focus_type} != CameraFocusType::None) return Continue();
            return std::shared_ptr(run_)->Report(1, Vector2(0));  // The action may start another run.
        }
        case CameraEffectType::ResumeFocus:
            NewRun(maskGo).onResume = std::move(resumeAction);
            return Continue();
    }
}

void CameraEffectEvent::Pause() {
    if (shake_) shake_->ChangeGameSpeed(0);
    if (run_ && run_->mask) run_->StopTimer();
}

void CameraEffectEvent::Resume() {
    if (shake_) shake_->ChangeGameSpeed(1);
    if (!run_ || !run_->mask) return;
    // Without this, a resume that follows no pause would leave two timers on one run.
    run_->StopTimer();
    // Such a focus never advances `played`, so it is reported again whatever the duration, even 0.
    const bool unfocused =
        CameraEffectType{eType} == CameraEffectType::Focus && run_->focusMode == BattleCameraFocusMode::None;
    if (unfocused || run_->played < duration) Continue();
}

CameraEffectEvent::Run& CameraEffectEvent::NewRun(Ref<SceneObject> mask) {
    if (run_) run_->StopTimer();
    run_ = std::make_shared<Run>();
    run_->mask = mask;
    return *run_;
}

void CameraEffectEvent::Continue() {
    // Held here and by both callbacks, so an action that replaces `run_` does not destroy the run
    // that called it.
    const auto run = run_;
    const CameraEffectType kind{eType};
    const Vector2 offset = FocusOffset();
    if (kind == CameraEffectType::Focus && run->focusMode == BattleCameraFocusMode::None) return run->Report(1, offset);

    // `from` is a copy because each step overwrites `played`. With a duration of 2 and a pause at
    // 0.5, a progress of 0.5 after the resume gives 0.5 + 1.5 * 0.5 = 1.25 seconds.
    const auto step = [run, offset, from = run->played, to = duration](float progress) {
        run->played = LerpUnclamped(from, to, progress);
        run->Report(progress, offset);
    };
    const auto end = [run, offset, kind, to = duration] {
        // Sets the exact total, so a later resume finds nothing left to play.
        run->played = to;
        run->Report(1, offset);
        if (kind == CameraEffectType::BlackMask && run->mask) run->mask->SetActive(false);
    };
    Motion::Run(run->mask->GetTransform().Parent(), duration - run->played, step, end, &run->timer);
}

// Positions 1 to 3 are the front, 4 to 7 the middle and 8 to 10 the back: 5 on the left gives
// `Left`.
BattleCameraFocusMode CameraEffectEvent::GetHeroFocusMode(int heroPos, bool isLeft) {
    using enum BattleCameraFocusMode;
    if (heroPos < 1 || heroPos > 10) return None;
    if (heroPos <= 3) return isLeft ? LeftFront : RightFront;
    if (heroPos <= 7) return isLeft ? Left : Right;
    return isLeft ? LeftBack : RightBack;
}

// The user is on the left in normal play and on the right in reversed play, with the target
// opposite. In normal play, user 2 gives `LeftFront` and target 8 gives `RightBack`.
BattleCameraFocusMode CameraEffectEvent::FocusMode(int targetPos, int userPos) const {
    using enum BattleCameraFocusMode;
    switch (CameraFocusType{focus_type}) {
        case CameraFocusType::Target:
            return GetHeroFocusMode(targetPos, reversedPlay_);
        case CameraFocusType::TargetCamp:
            return reversedPlay_ ? Left : Right;
        case CameraFocusType::User:
            return GetHeroFocusMode(userPos, !reversedPlay_);
        case CameraFocusType::UserCamp:
            return reversedPlay_ ? Right : Left;
        case CameraFocusType::Centre:
            return Centre;
        default:
            return None;
    }
}

void CameraEffectEvent::PlayShake(Camera& camera) {
    shake_ = camera.GetComponent<Shake>();
    if (!shake_) shake_ = camera.Owner().AddComponent<Shake>();
    Shake& shake = *shake_;
    shake.shakeCamera = camera;
    shake.ignoreTimeScale = false;
    // The component is reused between shakes, so a speed of 0 left by `Pause()` has to be undone.
    shake.ChangeGameSpeed(1);
    shake.shakeMode = ShakeMode{shake_mode};

    // Flips the x volume and the rotation, but not y or the random ranges: an x of 5 becomes -5.
    const float mirror = reversedPlay_ && ignoreReversed ? -1 : 1;
    // Each mode sets only its own fields, and the rest keep what an earlier shake left there. Only
    // the area mode is given `duration`; the other two get `shake_number`.
    switch (shake.shakeMode) {
        case ShakeMode::XYDirection:
            shake.numberShake = shake_number;
            shake.shakeSpeed = shake_speed;
            shake.volumeShakeXY = {shake_volumeXY_x * mirror, shake_volumeXY_y};
            shake.shakeXYRandomX = shake_volumeXY_randomX;
            shake.shakeXYRandomY = shake_volumeXY_randomY;
            shake.volumeShakeXYRandomX = {shake_volumeXY_randomX_min, shake_volumeXY_randomX_max};
            shake.volumeShakeXYRandomY = {shake_volumeXY_randomY_min, shake_volumeXY_randomY_max};
            shake.volumeShakeXYRandomXLimit = shake_volumeXY_randomX_limit;
            shake.volumeShakeXYRandomYLimit = shake_volumeXY_randomY_limit;
            break;
        case ShakeMode::AreaRandom2D:
            shake.shakeDuration = duration;
            shake.shakeSpeed = shake_speed;
            shake.shakeAmountMin = shake_amountMin;
            shake.shakeAmountMax = shake_amountMax;
            break;
        case ShakeMode::Rotate:
            shake.numberShake = shake_number;
            shake.shakeSpeed = shake_speed;
            shake.volumeShakeRotate = shake_volumeRotate * mirror;
            break;
    }
    shake.Play();
}

}  // namespace Kavel::BattleSkill

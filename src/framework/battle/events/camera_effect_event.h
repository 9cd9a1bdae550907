#pragma once

#include <functional>

#include "framework/battle/camera/battle_camera_focus_mode.h"
#include "framework/battle/camera/shake.h"
#include "framework/battle/events/base_event.h"

namespace Kavel::BattleSkill {

/// Darkens the scene, shakes the camera, or moves its focus. For the focus it only reports the goal and the progress:
/// the game-logic modules move the camera.
class CameraEffectEvent : public KeyedEvent<CameraEffectEvent> {
public:
    int eType = 1;  ///< A `CameraEffectType`.
    float duration = 1;
    int shake_mode = 1;  ///< A `CameraShakeMode`.
    int shake_number = 2;
    float shake_speed = 20;
    bool ignoreReversed = false;  ///< Despite its name: only with this is a shake mirrored in reversed play.
    float shake_volumeXY_x = 5, shake_volumeXY_y = 5;
    bool shake_volumeXY_randomX = false, shake_volumeXY_randomY = false;
    float shake_volumeXY_randomX_min = 0, shake_volumeXY_randomX_max = 0, shake_volumeXY_randomX_limit = 0;
    float shake_volumeXY_randomY_min = 0, shake_volumeXY_randomY_max = 0, shake_volumeXY_randomY_limit = 0;
    float shake_volumeRotate = 5;
    float shake_amountMin = 1, shake_amountMax = 5;
    int focus_type = 0;  ///< A `CameraFocusType`.
    float focus_offsetX = 0, focus_offsetY = 0;

    KAVEL_FIELDS(CameraEffectEvent, eType, duration, shake_mode, shake_number, shake_speed, ignoreReversed,
                 shake_volumeXY_x, shake_volumeXY_y, shake_volumeXY_randomX, shake_volumeXY_randomY,
                 shake_volumeXY_randomX_min, shake_volumeXY_randomX_max, shake_volumeXY_randomX_limit,
                 shake_volumeXY_randomY_min, shake_volumeXY_randomY_max, shake_volumeXY_randomY_limit,
                 shake_volumeRotate, shake_amountMin, shake_amountMax, focus_type, focus_offsetX, focus_offsetY)

    std::string GetMark() const override;
    void SetFileDefaults() {
        shake_volumeXY_randomX_min = shake_volumeXY_randomX_max = shake_volumeXY_randomX_limit = 5;
        shake_volumeXY_randomY_min = shake_volumeXY_randomY_max = shake_volumeXY_randomY_limit = 5;
        focus_type = 1;
    }

    using FocusAction = std::function<void(BattleCameraFocusMode mode, float progress, Engine::Vector2 offset)>;
    using ResumeAction = std::function<void(float progress)>;

    using BaseEvent::Execute;
    /// The positions are those of the acting hero and its target in the formation. A shake needs `camera`; the other
    /// effects need `maskGo`, whose parent hosts their timer. The actions may be empty.
    void Execute(bool reversedPlay, bool isUseSelfCamp, int playAtkPos, int playDefPos,
                 Engine::Ref<Engine::SceneObject> maskGo, Engine::Ref<Engine::Camera> camera,
                 FocusAction focusAction = {}, ResumeAction resumeAction = {});
    void Pause() override;
    /// Plays the time that is left. The progress that the actions get starts from 0 again.
    void Resume() override;

private:
    struct Run;

    static BattleCameraFocusMode GetHeroFocusMode(int heroPos, bool isLeft);
    BattleCameraFocusMode FocusMode(int targetPos, int userPos) const;
    Engine::Vector2 FocusOffset() const { return {reversedPlay_ ? -focus_offsetX : focus_offsetX, focus_offsetY}; }
    void PlayShake(Engine::Camera& camera);
    /// Ends the run before it.
    Run& NewRun(Engine::Ref<Engine::SceneObject> mask);
    /// Plays what is left of the run.
    void Continue();

    std::shared_ptr<Run> run_;  ///< Shared with the timer, which may outlive the event.
    Engine::Ref<Shake> shake_;
    bool reversedPlay_ = false;
};

}  // namespace Kavel::BattleSkill

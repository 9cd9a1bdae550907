#pragma once

#include <memory>

#include "engine/base/event.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "engine/ui/events/pointer_event.h"
#include "framework/effects/input/joystick_configuration.h"

/// A stick on the screen: drags move the foreground within a circle about its anchor. Main thread only.
class Joystick : public Engine::Component,
                 public Engine::PointerDownHandler,
                 public Engine::DragHandler,
                 public Engine::PointerUpHandler {
public:
    Engine::Ref<Engine::RectTransform> JoystickBackground;
    Engine::Ref<Engine::RectTransform> JoystickForeground;
    std::shared_ptr<JoystickConfiguration> Config;
    Engine::Event<Joystick&> JoystickStartHandle;
    Engine::Event<Joystick&> JoystickMoveHandle;  ///< For each drag; the direction follows later in that frame.
    Engine::Event<Joystick&> JoystickEndHandle;

    KAVEL_FIELDS(Joystick, JoystickBackground, JoystickForeground, Config)

    bool Pressed() const { return pressed_; }
    /// At most 1 long. Zero while the stick is released, and when it has no range.
    Engine::Vector2 Direction() const { return _axis; }
    float Horizontal() const { return _axis.x; }
    float Vertical() const { return _axis.y; }
    /// This frame's drag, in the canvas's units.
    Engine::Vector2 Delta() const { return _delta; }
    void SetDirection(Engine::Vector2 value) { _axis = value; }
    void SetHorizontal(float value) { _axis.x = value; }
    void SetVertical(float value) { _axis.y = value; }
    void SetDelta(Engine::Vector2 value) { _delta = value; }

    void OnPointerDown(Engine::PointerEvent& event) override;
    void OnDrag(Engine::PointerEvent& event) override;
    void OnPointerUp(Engine::PointerEvent& event) override;

private:
    /// Where the foreground or the background is going, and how far it has come.
    struct Glide {
        Engine::Vector2 target{0};
        Engine::Vector2 eased{0};

        Engine::Vector2 Advance(bool interpolate, float speed);
    };

    void Start() override;
    void Update() override;

    /// False until it has started with both parts and a configuration.
    bool IsReady() const { return started_ && Config && JoystickBackground && JoystickForeground; }
    float Range() const;
    void PlayEffect(bool touched);
    Engine::Routine EffectRoutine(bool touched);
    void ShowEffect(bool touched, float time) const;

    bool started_ = false;
    bool pressed_ = false;
    Engine::Ref<Engine::CanvasScaler> _canvasScaler;
    Glide foreground_, background_;
    Engine::Vector2 _startJoystickFolderPosition{0};
    Engine::Vector2 _axis{0};
    Engine::Vector2 _delta{0};
    Engine::RunningRoutine _currentEffect;
    std::uint64_t lastDragFrame_ = 0;
};

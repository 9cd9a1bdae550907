#pragma once

#include "engine/ui/events/pointer_event.h"
#include "framework/effects/triggers/observable_trigger.h"

/// Tells a long press, which may repeat while it is held, from a click. Its times are game time.
class LongPressTrigger : public ObservableTrigger,
                         public Engine::PointerDownHandler,
                         public Engine::PointerUpHandler,
                         public Engine::PointerExitHandler,
                         public Engine::PointerClickHandler {
public:
    float IntervalSecond = 1;
    float IntervalRepeatSecond = 0.1f;
    bool EnableRepeat = true;

    KAVEL_FIELDS(LongPressTrigger, IntervalSecond, IntervalRepeatSecond, EnableRepeat)

    Engine::Event<>& OnLongPressAsObservable() { return onLongPointerDown; }
    /// A left click that was no long press.
    Engine::Event<>& onClick() { return m_OnClick; }

    void OnPointerDown(Engine::PointerEvent& event) override;
    void OnPointerUp(Engine::PointerEvent&) override { EndTouch(); }
    void OnPointerExit(Engine::PointerEvent&) override { EndTouch(); }
    void OnPointerClick(Engine::PointerEvent& event) override;

private:
    void OnEnable() override;
    void Update() override;
    void Complete() override { onLongPointerDown.Clear(); }
    void EndTouch();

    float Interval = 0;
    bool isTouching = false;
    bool isFireLongPress = false;
    Engine::Event<> onLongPointerDown;
    float raiseTime = 0;
    Engine::Event<> m_OnClick;
};

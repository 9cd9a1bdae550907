#pragma once

#include <optional>

#include "engine/ui/events/pointer_event.h"
#include "framework/effects/triggers/observable_trigger.h"

/// Publishes the second of two presses that come within `IntervalSecond` of real time.
class DoubleClickTrigger : public ObservableTrigger, public Engine::PointerDownHandler {
public:
    float IntervalSecond = 0.25f;

    KAVEL_FIELDS(DoubleClickTrigger, IntervalSecond)

    Engine::Event<>& OnDoubleClickAsObservable() { return onDoubleClick; }

    void OnPointerDown(Engine::PointerEvent& event) override;

private:
    void Complete() override { onDoubleClick.Clear(); }

    Engine::Event<> onDoubleClick;
    std::optional<double> raiseTime;  ///< The deadline for the second press.
};

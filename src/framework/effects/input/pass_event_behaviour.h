#pragma once

#include "engine/ui/events/pointer_event.h"

/// Lets presses, releases and clicks also reach the next graphic underneath. Main thread only.
class PassEventBehaviour : public Engine::Component,
                           public Engine::PointerDownHandler,
                           public Engine::PointerUpHandler,
                           public Engine::PointerClickHandler {
public:
    /// Sends the event to that graphic's own object, not to those above it.
    void PassEvent(Engine::PointerEvent& event, Engine::UiEventType type);

    void OnPointerDown(Engine::PointerEvent& event) override { PassEvent(event, Engine::UiEventType::PointerDown); }
    void OnPointerUp(Engine::PointerEvent& event) override { PassEvent(event, Engine::UiEventType::PointerUp); }
    void OnPointerClick(Engine::PointerEvent& event) override { PassEvent(event, Engine::UiEventType::PointerClick); }

private:
    bool passing_ = false;
};

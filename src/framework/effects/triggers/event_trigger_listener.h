#pragma once

#include <functional>

#include "engine/base/event.h"
#include "engine/ui/events/pointer_event.h"

/// Hands one kind of pointer event to callbacks. There is a class for each kind, so that an object takes only the
/// events that somebody listens to and the others pass on to the objects above. Main thread only.
class EventTriggerListener : public Engine::Component {
public:
    using Callback = Engine::Event<Engine::PointerEvent&>;

    /// The object's listener for the event, added if there is none unless `readOnly`. None for a kind without a class.
    static Engine::Ref<EventTriggerListener> Get(Engine::Ref<Engine::SceneObject> sceneObject, Engine::UiEventType type,
                                                 bool readOnly = false);

    Engine::Subscription AddEventListener(Callback::Handler action) { return callback.Subscribe(std::move(action)); }
    /// Throws `NotImplementedError`: an action takes the event.
    [[noreturn]] void AddEventListener(const std::function<void()>& action);
    /// Removes every action.
    void RemoveEventListener() { callback.Clear(); }
    Callback& GetEventCallback() { return callback; }

    using Component::Invoke;
    void Invoke(Engine::PointerEvent& event) { callback.Raise(event); }

private:
    Callback callback;
};

class PointerEnterEventTriggerListener : public EventTriggerListener, public Engine::PointerEnterHandler {
public:
    void OnPointerEnter(Engine::PointerEvent& event) override { Invoke(event); }
};

class PointerExitEventTriggerListener : public EventTriggerListener, public Engine::PointerExitHandler {
public:
    void OnPointerExit(Engine::PointerEvent& event) override { Invoke(event); }
};

class PointerDownEventTriggerListener : public EventTriggerListener, public Engine::PointerDownHandler {
public:
    void OnPointerDown(Engine::PointerEvent& event) override { Invoke(event); }
};

class PointerUpEventTriggerListener : public EventTriggerListener, public Engine::PointerUpHandler {
public:
    void OnPointerUp(Engine::PointerEvent& event) override { Invoke(event); }
};

/// Also selects its object.
class PointerClickEventTriggerListener : public EventTriggerListener, public Engine::PointerClickHandler {
public:
    void OnPointerClick(Engine::PointerEvent& event) override;
    /// A click that nobody made, where the main camera sees the object.
    void OnPointerClickAuto();
};

class DragEventTriggerListener : public EventTriggerListener, public Engine::DragHandler {
public:
    void OnDrag(Engine::PointerEvent& event) override { Invoke(event); }
};

class DeselectEventTriggerListener : public EventTriggerListener, public Engine::DeselectHandler {
public:
    void OnDeselect(Engine::PointerEvent& event) override { Invoke(event); }
};

class BeginDragEventTriggerListener : public EventTriggerListener, public Engine::BeginDragHandler {
public:
    void OnBeginDrag(Engine::PointerEvent& event) override { Invoke(event); }
};

class EndDragEventTriggerListener : public EventTriggerListener, public Engine::EndDragHandler {
public:
    void OnEndDrag(Engine::PointerEvent& event) override { Invoke(event); }
};

#pragma once

#include "engine/base/event.h"
#include "engine/scene/scene_object.h"

/// A component that publishes what happens to its object. Its events end with it: when it is destroyed their
/// subscriptions are over, and then `OnDestroyAsObservable` is raised. Main thread only.
class ObservableTrigger : public Engine::Component {
public:
    Engine::Event<>& OnDestroyAsObservable() { return onDestroy_; }

protected:
    /// Ends the subscriptions to the class's own events.
    virtual void Complete() = 0;

private:
    void OnDestroy() final {
        Complete();
        onDestroy_.Raise();
        onDestroy_.Clear();
    }

    Engine::Event<> onDestroy_;
};

#pragma once

#include <vector>

#include "engine/base/console.h"
#include "engine/scene/component.h"

namespace Engine {

/// The components that take one step of the frame, in the order they joined. Internal to the scene layer.
class StepList {
public:
    static StepList& Of(Component::Step step);

    explicit StepList(Component::Step step) : step_(step) {}

    void Add(Component& component);
    void Remove(Component& component);
    bool IsEmpty() const { return components_.size() == holes_; }

    /// Calls those that are on the list now and still are when their turn comes. A failure is reported as unhandled,
    /// and the next one is called.
    template <class Callback>
    void Run(Callback callback) {
        CloseHoles();
        const std::size_t count = components_.size();
        for (std::size_t i = 0; i < count; ++i) {
            try {
                // One try for the whole run, so that a call costs no more than the call itself.
                for (; i < count; ++i) {
                    // Components lie apart in memory: fetching those a few turns ahead hides most of the wait.
                    if (i + kAhead < count) __builtin_prefetch(components_[i + kAhead]);
                    if (Component* component = components_[i]) callback(*component);
                }
            } catch (...) {
                Console::ReportUnhandled(std::current_exception());
            }
        }
    }

private:
    static constexpr std::size_t kAhead = 8;

    void CloseHoles();

    Component::Step step_;
    std::vector<Component*> components_;
    std::size_t holes_ = 0;
};

}  // namespace Engine

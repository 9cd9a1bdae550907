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

    /// Calls those that are on the list now and still are when their turn comes.
    template <class Callback>
    void Run(Callback callback) {
        CloseHoles();
        for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
            if (Component* component = components_[i]) Guarded([&] { callback(*component); });
        }
    }

private:
    void CloseHoles();

    Component::Step step_;
    std::vector<Component*> components_;
    std::size_t holes_ = 0;
};

}  // namespace Engine

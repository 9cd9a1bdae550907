/*
 * Keeps one list of components per step of the frame, which they may leave during a run: leaving
 * only blanks the slot, and the next run closes the holes first.
 */
#include "engine/scene/step_list.h"

#include "engine/base/immortal.h"

namespace Engine {

StepList& StepList::Of(Component::Step step) {
    struct Lists {
        StepList of[Component::kStepCount] = {StepList(Component::kStart), StepList(Component::kUpdate),
                                              StepList(Component::kLateUpdate), StepList(Component::kGui)};
    };
    return Immortal<Lists>().of[step];
}

void StepList::Add(Component& component) {
    if (component.places_[step_] >= 0) return;
    component.places_[step_] = static_cast<std::int32_t>(components_.size());
    components_.push_back(&component);
}

void StepList::Remove(Component& component) {
    if (component.places_[step_] < 0) return;
    components_[std::exchange(component.places_[step_], -1)] = nullptr;
    ++holes_;
}

void StepList::CloseHoles() {
    if (std::exchange(holes_, 0) == 0) return;
    // The order of joining stays but places shift: in [a, null, c], c moves from 2 to 1.
    std::erase(components_, nullptr);
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->places_[step_] = static_cast<std::int32_t>(i);
}

}  // namespace Engine

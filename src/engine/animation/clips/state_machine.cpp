/*
 * Finds states by name and checks a loaded machine, so that each transition leads to a state that
 * is there and tests only declared parameters.
 */
#include "engine/animation/clips/state_machine.h"

#include <algorithm>

namespace Engine {

KAVEL_JSON_ASSET(StateMachine, ".states")

const StateMachine::State* StateMachine::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &State::name);
    // The pointer goes into `states`, so it holds only while that vector is not changed.
    return found != states.end() ? &*found : nullptr;
}

void StateMachine::OnLoaded(ReadContext& context) {
    const auto check = [&](const std::vector<Transition>& transitions) {
        for (const Transition& transition : transitions) {
            if (FindState(transition.to) == nullptr) context.Fail(Format("There is no state '{0}'", transition.to));
            for (const auto& [name, value] : transition.when) {
                if (!parameters.Contains(name)) context.Fail(Format("There is no parameter '{0}'", name));
            }
        }
    };
    if (states.empty()) context.Fail("There are no states");
    for (const State& state : states) {
        // The search gives the first state of a name, so a later namesake gets another address
        // than its own: in idle, run, idle the third finds the first.
        if (FindState(state.name) != &state) context.Fail(Format("Two states are called '{0}'", state.name));
        context.Within(Format("states/{0}/transitions", state.name), [&] { check(state.transitions); });
    }
    context.Within("fromAnyState", [&] { check(fromAnyState); });
}

}  // namespace Engine

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/clips/animation_clip.h"
#include "engine/animation/embedded.h"
#include "engine/base/ordered_map.h"

namespace Engine {

class Animator;

struct StateInfo {
    int nameHash = 0;  ///< `Animator::NameHash` of the state's name.
};

/// Code that content attaches to a state. All animators of one state machine share it. A failure in a callback is
/// reported as unhandled. Subclasses list their fields and are registered.
class StateBehaviour : public Object {
public:
    KAVEL_FIELDS(StateBehaviour)

    virtual void OnStateEnter(Animator&, const StateInfo&) {}
    virtual void OnStateExit(Animator&, const StateInfo&) {}
};

/// What an `Animator` runs: a ".states" file, see docs/motion.md.
class StateMachine : public Asset {
public:
    struct Transition {
        std::string to;
        OrderedMap<std::string, bool> when;  ///< The values that parameters must have.
        std::optional<float> exitTime;       ///< How many lengths of the state's clip must have been played.

        KAVEL_FIELDS(Transition, to, when, exitTime)
    };

    struct State {
        std::string name;
        std::shared_ptr<AnimationClip> clip;  ///< Optional.
        std::vector<Embedded<StateBehaviour>> behaviours;
        std::vector<Transition> transitions;

        KAVEL_FIELDS(State, name, clip, behaviours, transitions)
    };

    OrderedMap<std::string, bool> parameters;  ///< With their first values.
    std::vector<State> states;                 ///< An animator starts in the first.
    std::vector<Transition> fromAnyState;      ///< Tried first, in every state but the one they lead to.

    KAVEL_FIELDS(StateMachine, parameters, states, fromAnyState)

    /// Null when there is none.
    const State* FindState(std::string_view name) const;

    void OnLoaded(ReadContext& context) override;
};

}  // namespace Engine

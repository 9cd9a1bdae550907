#pragma once

#include <string>
#include <vector>

#include "engine/animation/clips/state_machine.h"

// Behaviours that content attaches to animator states, to set bool parameters without code. Those with two lists apply
// the false one first, so a name that is in both ends true.

/// Sets the listed parameters when its state is entered.
class StateEnterCallBack : public Engine::StateBehaviour {
public:
    std::vector<std::string> falseParameter;
    std::vector<std::string> trueParameter;

    KAVEL_FIELDS(StateEnterCallBack, falseParameter, trueParameter)

    void OnStateEnter(Engine::Animator& animator, const Engine::StateInfo& state) override;
};

namespace Kavel {

/// Sets the listed parameters when its state is entered, and clears the one named like the state when it is left.
class StateEnterLoop : public StateEnterCallBack {
public:
    KAVEL_FIELDS(StateEnterLoop)

    void OnStateExit(Engine::Animator& animator, const Engine::StateInfo& state) override;
};

/// Clears the parameter named like its state when that is entered, and sets "idle" when it is left.
class StateEnterOnce : public Engine::StateBehaviour {
public:
    /// The hash of the parameter "idle".
    static const int Idle;

    KAVEL_FIELDS(StateEnterOnce)

    void OnStateEnter(Engine::Animator& animator, const Engine::StateInfo& state) override;
    void OnStateExit(Engine::Animator& animator, const Engine::StateInfo& state) override;
};

/// Sets the listed parameters when its state is left.
class StateExitCallBack : public Engine::StateBehaviour {
public:
    std::vector<std::string> falseParameter;
    std::vector<std::string> trueParameter;

    KAVEL_FIELDS(StateExitCallBack, falseParameter, trueParameter)

    void OnStateExit(Engine::Animator& animator, const Engine::StateInfo& state) override;
};

}  // namespace Kavel

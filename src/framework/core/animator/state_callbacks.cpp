/*
 * Writes bool parameters of the animator when a state is entered or left. Two behaviours take the
 * names from lists, through `SetAll`. The loop and once behaviours also use the hash of the
 * state's name as that of a parameter, so state and parameter must be named alike.
 */
#include "framework/core/animator/state_callbacks.h"

#include "engine/animation/clips/animator.h"

using namespace Engine;

namespace {

void SetAll(Animator& animator, const std::vector<std::string>& toFalse, const std::vector<std::string>& toTrue) {
    for (const std::string& name : toFalse) animator.SetBool(name, false);
    for (const std::string& name : toTrue) animator.SetBool(name, true);
}

}  // namespace

KAVEL_REGISTER(StateEnterCallBack)

void StateEnterCallBack::OnStateEnter(Animator& animator, const StateInfo&) {
    SetAll(animator, falseParameter, trueParameter);
}

namespace Kavel {

KAVEL_REGISTER(StateEnterLoop)
KAVEL_REGISTER(StateEnterOnce)
KAVEL_REGISTER(StateExitCallBack)

const int StateEnterOnce::Idle = Animator::NameHash("idle");

void StateEnterLoop::OnStateExit(Animator& animator, const StateInfo& state) {
    // Leaving a state "run" clears the parameter "run".
    animator.SetBool(state.nameHash, false);
}

void StateEnterOnce::OnStateEnter(Animator& animator, const StateInfo& state) {
    // Cleared on entry, so the parameter does not ask for the same state again until something
    // sets it.
    animator.SetBool(state.nameHash, false);
}

void StateEnterOnce::OnStateExit(Animator& animator, const StateInfo&) { animator.SetBool(Idle, true); }

void StateExitCallBack::OnStateExit(Animator& animator, const StateInfo&) {
    SetAll(animator, falseParameter, trueParameter);
}

}  // namespace Kavel

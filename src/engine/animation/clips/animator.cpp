/*
 * Runs a state machine of clips, one step per animation phase while enabled. `Advance` adds up the
 * time in the current state, asks `NextState` for an allowed transition, tells the behaviours of
 * the old and the new state, and samples the clip. Parameters that were set lie in
 * `changedParameters_` by name hash, over the defaults of the machine. Behaviours can change this
 * component while it runs, so `Advance` holds the machine in a local and checks again after
 * calling them.
 */
#include "engine/animation/clips/animator.h"

#include <algorithm>

#include "engine/async/time.h"
#include "engine/base/console.h"
#include "engine/scene/frame.h"

namespace Engine {

KAVEL_REGISTER(Animator)

int Animator::NameHash(std::string_view name) {
    std::uint32_t hash = 2166136261U;  // FNV-1a
    // The cast makes letters above 127 hash alike whether `char` is signed or not.
    for (const char letter : name) hash = (hash ^ static_cast<std::uint8_t>(letter)) * 16777619U;
    return static_cast<int>(hash);
}

void Animator::SetBool(std::string_view name, bool value) {
    if (!TrySetBool(NameHash(name), value)) Console::Warning(Format("{0} has no parameter '{1}'", ToString(), name));
}

void Animator::SetBool(int nameHash, bool value) {
    if (!TrySetBool(nameHash, value)) Console::Warning(Format("{0} has no parameter #{1}", ToString(), nameHash));
}

bool Animator::TrySetBool(int nameHash, bool value) {
    const auto matches = [&](const auto& parameter) { return NameHash(parameter.first) == nameHash; };
    if (!stateMachine_ || std::ranges::none_of(stateMachine_->parameters, matches)) return false;
    changedParameters_[nameHash] = value;
    return true;
}

bool Animator::GetBool(std::string_view name) const {
    if (const bool* changed = changedParameters_.Find(NameHash(name))) return *changed;
    // A parameter that was not set takes the machine's default, and an undeclared name counts as
    // false.
    return stateMachine_ && std::ranges::any_of(stateMachine_->parameters, [&](const auto& parameter) {
               return parameter.second && parameter.first == name;
           });
}

void Animator::OnEnable() {
    step_ = Frame::AddSystem(Frame::Phase::Animation, [this] { Advance(); });
}

void Animator::OnDisable() {
    step_.Unsubscribe();
    Reset();
}

void Animator::Reset() {
    changedParameters_.Clear();
    state_ = nullptr;
    clip_.reset();
}

void Animator::Advance() {
    const auto machine = stateMachine_;  // A behaviour may replace it.
    if (!machine || machine->states.empty()) return;
    timeInState_ += Time::Delta();

    if (const State* next = NextState()) {
        if (const auto clip = clip_) clip->Sample(timeInState_);  // So that a clip that has ended shows its end.
        // The first step has no state to leave. A behaviour that disables the component resets
        // `state_`, and then the next state must not be entered.
        if (state_ != nullptr && !TellBehaviours(&StateBehaviour::OnStateExit)) return;
        if (!IsActiveAndEnabled() || machine != stateMachine_) return;
        state_ = next;
        timeInState_ = 0;
        clip_ = next->clip ? std::make_shared<BoundClip>(next->clip, GetTransform()) : nullptr;
        TellBehaviours(&StateBehaviour::OnStateEnter);
    }
    if (const auto clip = clip_) clip->Sample(timeInState_);
}

const StateMachine::State* Animator::NextState() const {
    if (state_ == nullptr) return &stateMachine_->states.front();
    // These go before the state's own transitions. Skipping the current state keeps a lasting
    // condition from restarting it every frame.
    for (const auto& transition : stateMachine_->fromAnyState) {
        if (transition.to != state_->name && Allows(transition)) return stateMachine_->FindState(transition.to);
    }
    for (const auto& transition : state_->transitions) {
        if (Allows(transition)) return stateMachine_->FindState(transition.to);
    }
    return nullptr;
}

bool Animator::Allows(const StateMachine::Transition& transition) const {
    constexpr double kTolerance = 1e-6;
    // The exit time counts clip lengths: 0.75 of a 2 second clip holds the transition back until
    // 1.5 seconds. The time is not wrapped, so 2.5 means two and a half rounds of a loop. The
    // tolerance absorbs rounding in the summed frame times, and without a clip there is no wait.
    if (transition.exitTime && clip_ && timeInState_ + kTolerance < *transition.exitTime * clip_->Length())
        return false;
    return std::ranges::all_of(transition.when,
                               [&](const auto& wanted) { return GetBool(wanted.first) == wanted.second; });
}

bool Animator::TellBehaviours(Callback callback) {
    const State* state = state_;
    const StateInfo info{NameHash(state->name)};
    for (const auto& behaviour : state->behaviours) {
        Guarded([&] { (*behaviour.object.*callback)(*this, info); });
        // Once a callback has changed the state, the remaining behaviours belong to a state that
        // is no longer current.
        if (state_ != state) return false;
    }
    return true;
}

}  // namespace Engine

#pragma once

#include <memory>
#include <string_view>

#include "engine/animation/clips/state_machine.h"
#include "engine/base/event.h"

namespace Engine {

/// Runs a state machine on its object, in game time, taking at most one transition a frame. It enters the first state
/// in its first animation step, and again after it has been disabled, which also resets the parameters.
class Animator : public Component {
public:
    KAVEL_FIELDS(Animator, stateMachine_)

    /// The number by which parameters and states are known.
    static int NameHash(std::string_view name);

    /// A parameter that the state machine does not have is warned about, and stays false.
    void SetBool(std::string_view name, bool value);
    void SetBool(int nameHash, bool value);
    bool GetBool(std::string_view name) const;

    /// Empty before the first state is entered.
    std::string_view CurrentState() const { return state_ != nullptr ? state_->name : std::string_view(); }

private:
    using State = StateMachine::State;
    using Callback = void (StateBehaviour::*)(Animator&, const StateInfo&);

    void OnEnable() override;
    void OnDisable() override;

    void Reset();
    void Advance();
    const State* NextState() const;
    bool Allows(const StateMachine::Transition& transition) const;
    /// False when a behaviour has reset the animator.
    bool TellBehaviours(Callback callback);
    bool TrySetBool(int nameHash, bool value);

    std::shared_ptr<StateMachine> stateMachine_;
    OrderedMap<int, bool> changedParameters_;
    const State* state_ = nullptr;
    std::shared_ptr<BoundClip> clip_;
    double timeInState_ = 0;
    ScopedSubscription step_;
};

}  // namespace Engine

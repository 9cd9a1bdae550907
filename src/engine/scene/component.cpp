/*
 * Takes a component through its life: create, enable, start, the steps of each frame, disable,
 * destroy. `Refresh` is the centre: it compares what should run with `running_` and makes the
 * calls for the difference, so whatever changes the enabled flag, the object's activity or the end
 * of life just calls it. Being in a `StepList` is what gets a component its steps. Routines and
 * named calls are kept separately because they stop at different times.
 */
#include "engine/scene/component.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/scene/step_list.h"

namespace Engine {
namespace {

// Parameters are taken by value, as the coroutine outlives the caller's arguments.
Routine CallLater(std::function<void()> call, double delay) {
    co_yield Wait::Seconds(delay);
    call();
}

Routine CallRepeatedly(std::function<void()> call, double delay, double interval) {
    // Counted from the first moment, so that late frames don't add up.
    for (double due = Time::Now() + delay;; due = std::max(due + interval, Time::Now())) {
        co_yield Wait::Seconds(due - Time::Now());
        Guarded(call);
    }
}

}  // namespace

/// Kept apart, as few components have any.
struct Component::Timers {
    struct NamedCall {
        std::string name;
        RunningRoutine routine;
    };

    std::vector<RunningRoutine> routines;
    std::vector<NamedCall> calls;
};

Component::Component() = default;
Component::~Component() = default;

Transform& Component::GetTransform() const { return owner_->GetTransform(); }
const std::string& Component::Name() const { return owner_->Name(); }
std::string Component::ToString() const { return Format("{0} ({1})", Name(), TypeName(typeid(*this))); }

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // Before it has an owner only the flag is kept, since `Refresh` needs the object.
    if (owner_ != nullptr) Refresh();
}

void Component::NotifyFieldsChanged() {
    Refresh();
    // Skipped before `OnCreate`, except for the object's transform.
    if (created_ || this == &GetTransform()) Call(&Component::OnFieldsChanged);
}

void Component::Call(void (Component::*callback)()) {
    Guarded([&] { (this->*callback)(); });
}

void Component::Refresh() {
    // Only activity counts here: a disabled component on an active object is created, but not
    // enabled. The flag is set before the callback so that a nested `Refresh` doesn't create it
    // twice.
    if (!created_ && !ended_ && owner_->ActiveInHierarchy()) {
        created_ = true;
        Call(&Component::OnCreate);
    }
    // Disabling the component alone leaves its routines running.
    if (!owner_->ActiveInHierarchy()) StopAllRoutines();

    // Worked out after `OnCreate`, which may itself have disabled the component.
    const bool shouldRun = enabled_ && !ended_ && owner_->ActiveInHierarchy();
    if (shouldRun == running_) return;
    running_ = shouldRun;
    if (running_) {
        // Until `Start` has run it waits only in the start list; when enabled again later it goes
        // straight to the steps.
        started_ ? JoinSteps() : StepList::Of(kStart).Add(*this);
        Call(&Component::OnEnable);
    } else {
        for (const Step step : {kStart, kUpdate, kLateUpdate, kGui}) StepList::Of(step).Remove(*this);
        Call(&Component::OnDisable);
    }
}

void Component::JoinSteps() {
    for (const Step step : {kUpdate, kLateUpdate, kGui}) {
        if ((droppedSteps_ & (1 << step)) == 0) StepList::Of(step).Add(*this);
    }
}

void Component::DropStep(Step step) {
    // The bit stays set, so enabling the component again doesn't bring the step back.
    droppedSteps_ |= 1 << step;
    StepList::Of(step).Remove(*this);
}

void Component::RunStart() {
    StepList::Of(kStart).Remove(*this);
    started_ = true;
    // Joins before `Start`, so that a `Start` that disables the component also takes it out of the
    // lists. The other way round it would be added after that.
    JoinSteps();
    Start();
}

void Component::EndLife() {
    if (std::exchange(ended_, true)) return;
    // With `ended_` set this can only switch off, so `OnDisable` comes before `OnDestroy`.
    Refresh();
    if (created_) Call(&Component::OnDestroy);
    StopAllRoutines();
    if (!timers_) return;
    // The list is emptied first, so the loop runs over its own copy whatever stopping sets off.
    for (const auto& call : std::exchange(timers_->calls, {})) call.routine.Stop();
}

RunningRoutine Component::StartRoutine(Routine routine) {
    if (ended_ || !owner_->ActiveInHierarchy()) return {};
    if (!timers_) timers_ = std::make_unique<Timers>();
    std::erase_if(timers_->routines, [](const RunningRoutine& old) { return !old.IsRunning(); });
    // A copy, not a reference: starting it may start another routine, and the vector may then move
    // its elements.
    RunningRoutine running = timers_->routines.emplace_back(std::move(routine));
    running.Start();
    return running;
}

void Component::StopAllRoutines() {
    if (!timers_) return;
    for (const RunningRoutine& routine : std::exchange(timers_->routines, {})) routine.Stop();
}

void Component::Schedule(std::string name, Routine routine) {
    // Unlike `StartRoutine`, doesn't ask whether the object is active: named calls go on until
    // cancelled or until the end of life.
    if (ended_) return;
    if (!timers_) timers_ = std::make_unique<Timers>();
    std::erase_if(timers_->calls, [](const auto& old) { return !old.routine.IsRunning(); });
    timers_->calls.push_back({std::move(name), RunningRoutine(std::move(routine))});
    timers_->calls.back().routine.Start();
}

void Component::Invoke(std::string name, std::function<void()> call, double delay) {
    Schedule(std::move(name), CallLater(std::move(call), delay));
}

void Component::InvokeRepeating(std::string name, std::function<void()> call, double delay, double interval) {
    Schedule(std::move(name), CallRepeatedly(std::move(call), delay, interval));
}

void Component::CancelInvoke(std::string_view name) {
    // Stops every call of that name but erases none; the next `Schedule` clears out those that
    // have finished.
    for (std::size_t i = 0; timers_ && i < timers_->calls.size(); ++i) {
        if (timers_->calls[i].name == name) timers_->calls[i].routine.Stop();
    }
}

}  // namespace Engine

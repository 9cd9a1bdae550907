/*
 * Routines are stepped from one list, and all handles to a routine share its `State`. `Start` runs
 * the first step at once and lists the routine if it goes on; `StepRoutines` later resumes those
 * whose wait is over. Ending one destroys its coroutine, then settles the task that `RunRoutine`
 * attached or, without one, reports a failure.
 */
#include "engine/async/routine.h"

#include <optional>
#include <vector>

#include "engine/base/console.h"
#include "engine/base/immortal.h"

namespace Engine {

struct RunningRoutine::State {
    std::optional<Routine> routine;  ///< None once it has ended.
    std::optional<CompletionSource<>> completion;
    Wait wait;
    double due = 0;
    std::uint64_t waitingSinceFrame = 0;
    bool started = false;
    bool stepping = false;
    bool stopped = false;

    bool IsDue(bool endOfFrame) const {
        if (!routine || wait.endOfFrame != endOfFrame) return false;
        // A wait begun in frame 7 is due in frame 8 at the earliest, even for 0 seconds.
        // End-of-frame waits need no such test, as a pass steps each routine at most once.
        return endOfFrame || (waitingSinceFrame < Time::FrameCount() && Time::HasReached(due, wait.clock));
    }

    void Step() {
        const Routine::Handle handle = routine->handle_;
        stepping = true;
        handle.resume();
        stepping = false;
        // `End` takes its own copy of the failure, because the promise that holds it is destroyed
        // there.
        if (handle.done() || stopped) return End(handle.promise().failure);
        wait = handle.promise().wait;
        due = Time::Now(wait.clock) + wait.seconds;
        waitingSinceFrame = Time::FrameCount();
    }

    void End(std::exception_ptr failure) {
        // All this comes before the task is settled, since its waiters go on inside that call and
        // must find the routine ended.
        stopped = true;
        routine.reset();
        if (completion) {
            failure ? completion->SetFailure(failure) : completion->SetResult();
        } else if (failure) {
            Console::ReportUnhandled(failure);
        }
    }
};

namespace {

struct Schedule {
    std::vector<RunningRoutine> routines;
};

}  // namespace

RunningRoutine::RunningRoutine(Routine routine) : state_(std::make_shared<State>()) {
    state_->routine.emplace(std::move(routine));
}

void RunningRoutine::Start() const {
    const RunningRoutine self = *this;  // The first step may overwrite the handle that it was started through.
    if (!IsRunning() || std::exchange(state_->started, true)) return;
    self.state_->Step();
    if (self.IsRunning()) Immortal<Schedule>().routines.push_back(self);
}

void RunningRoutine::Stop() const {
    if (!IsRunning()) return;
    // Destroying the coroutine may destroy the handle that this was called through, so the state
    // is held here.
    const auto state = state_;
    state->stopped = true;
    // A coroutine must be suspended to be destroyed; in the middle of a step, the flag makes
    // `Step` end it afterwards.
    if (!state->stepping) state->End(nullptr);
}

// Also true before `Start`, as only an end or a stop sets the flag.
bool RunningRoutine::IsRunning() const { return state_ && !state_->stopped; }

void Detail::StepRoutines(bool endOfFrame) {
    auto& routines = Immortal<Schedule>().routines;
    // A step may start routines and grow the vector, so this uses indices, and a count that leaves
    // the new ones for a later pass.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine::State& state = *routines[i].state_;
        if (state.IsDue(endOfFrame)) state.Step();
    }
    if (endOfFrame) std::erase_if(routines, [](const RunningRoutine& routine) { return !routine.IsRunning(); });
}

Task<> RunRoutine(Routine routine) {
    const RunningRoutine running(std::move(routine));
    // The completion must exist before `Start`, as the first step may already end the routine.
    Task<> task = running.state_->completion.emplace().GetTask();
    running.Start();
    return task;
}

}  // namespace Engine

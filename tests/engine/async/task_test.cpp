/*
 * Checks how tasks complete, fail, get cancelled and resume, together with the semaphore, the
 * routines and the main loop around them. Tests either complete a source by hand and look at its
 * waiters at once, or move time on with Step. Await also lets frames pass until its task is done,
 * then returns the result or throws the failure.
 */
#include "engine/async/task.h"

#include <thread>

#include "engine/async/cancellable.h"
#include "engine/async/main_loop.h"
#include "engine/async/semaphore.h"
#include "support/world.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Tasks = Testing::World;

Task<int> Twice(Task<int> input) { co_return 2 * co_await input; }

Task<> FailAfter(double seconds, std::string message) {
    co_await Delay(seconds);
    throw Error(message);
}

TEST_F(Tasks, WaitersGoOnInsideTheCallThatCompletesTheSource) {
    const CompletionSource<int> source;
    const Task<int> a = Twice(source.GetTask());
    const Task<int> b = Twice(Twice(source.GetTask()));
    EXPECT_FALSE(a.IsDone());
    // The first result wins and the second call reports false. Both chains have finished by the
    // time SetResult returns: 5 doubled once is 10 and doubled twice is 20.
    EXPECT_TRUE(source.SetResult(5));
    EXPECT_FALSE(source.SetResult(6));
    EXPECT_EQ(a.Result(), 10);
    EXPECT_EQ(b.Result(), 20);
}

TEST_F(Tasks, DroppingASourceReleasesWhatItsWaitersHold) {
    const auto held = std::make_shared<int>();
    {
        const CompletionSource<int> source;
        // The pointer is passed as a parameter because parameters are copied into the coroutine's
        // frame, whereas captures would stay in the lambda object, which dies with this statement.
        // The count of 2 is thus the test's pointer and the frame's, and it drops to 1 only if the
        // whole chain of waiting frames is freed.
        [](Task<int> input, std::shared_ptr<int>) -> Task<> { co_await input; }(Twice(source.GetTask()), held).Forget();
        EXPECT_EQ(held.use_count(), 2);
    }
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(Tasks, OnlyAFailureThatNobodyAwaitsIsUnhandled) {
    std::vector<std::string> unobserved;
    UnobservedTaskFailure().Subscribe([&](const auto& failure) { unobserved.push_back(MessageOf(failure)); });
    const CancellationSource cancelling;
    // Three endings are compared: a cancelled task that nobody awaits stays silent, a failed one
    // is reported once, and an awaited failure goes to its awaiter alone.
    Delay(9, Clock::Scaled, cancelling.Token()).Forget();
    cancelling.Cancel();
    FailAfter(0, "forgotten").Forget();
    EXPECT_THROW(Await(FailAfter(0.1, "awaited")), Error);
    EXPECT_THAT(unobserved, ElementsAre("forgotten"));
    EXPECT_THAT(log.Errors(), ElementsAre("Error: forgotten"));
    EXPECT_EQ(TakeUnhandled(), 1);
}

TEST_F(Tasks, DelaysFollowTheirOwnClock) {
    Time::SetScale(0.5f);
    const Task<> scaled = Delay(0.3);
    const Task<> real = Delay(0.3, Clock::Real);
    // Real time reaches 0.3 s in the 18th frame. At half scale the other delay needs twice as
    // many, 36, so it must still be waiting after 35.
    Step(17);
    EXPECT_FALSE(real.IsDone());
    Step();
    EXPECT_TRUE(real.IsDone());
    Step(17);
    EXPECT_FALSE(scaled.IsDone());
    Step();
    EXPECT_TRUE(scaled.IsDone());
}

TEST_F(Tasks, WhenAllWaitsForEveryTaskBeforeItFails) {
    const Task<> slow = Delay(0.2);
    // "second" fails earlier in time but stands later in the list, so the failure reported is
    // chosen by place and not by time. It comes only after slow has ended.
    EXPECT_EQ(Testing::FailureOf([&] { Await(WhenAll({FailAfter(0.1, "first"), slow, FailAfter(0, "second")})); }),
              "first");
    EXPECT_TRUE(slow.IsDone());
}

TEST_F(Tasks, TheSemaphoreServesInOrderAndSkipsTheCancelled) {
    Semaphore semaphore(1);
    const CancellationSource outer;
    const CancellationSource linked(outer.Token());
    const Task<> holder = semaphore.Acquire();
    const Task<> cancelled = semaphore.Acquire(linked.Token());
    const Task<> second = semaphore.Acquire();
    const Task<> third = semaphore.Acquire();
    // Cancelling outer reaches the waiter through the linked source and takes it out of the queue.
    // Otherwise the next Release would hand the only slot to a waiter that has gone, and second
    // would stay blocked.
    outer.Cancel();
    EXPECT_THROW(cancelled.Result(), CancelledError);
    semaphore.Release();
    EXPECT_TRUE(holder.IsDone() && second.IsDone() && !third.IsDone());
    semaphore.Release();
    EXPECT_TRUE(third.IsDone());
}

TEST_F(Tasks, ACancelledWaitEndsInsideTheCancelAndTheTaskRunsOn) {
    const CompletionSource<int> answered, dropped;
    const CancellationSource quiet, cancelled;
    const Task<int> kept = WithCancellation(answered.GetTask(), quiet.Token());
    const Task<int> given = WithCancellation(dropped.GetTask(), cancelled.Token());
    cancelled.Cancel();
    EXPECT_TRUE(given.IsDone());
    EXPECT_THROW(given.Result(), CancelledError);
    EXPECT_TRUE(dropped.SetResult(1));  // Nobody is left to be told.

    EXPECT_FALSE(kept.IsDone());
    answered.SetResult(7);
    EXPECT_EQ(kept.Result(), 7);
    // A token that is already cancelled wins even over a task that is already complete.
    EXPECT_THROW(WithCancellation(CompletedTask(), cancelled.Token()).Result(), CancelledError);
    const CompletionSource<> failing;
    const Task<> failed = WithCancellation(failing.GetTask(), quiet.Token());
    // A failure of the inner task passes through the wrapper when the token stays quiet.
    failing.SetFailure(std::make_exception_ptr(Error("late")));
    EXPECT_THROW(failed.Result(), Error);
}

TEST_F(Tasks, ARoutineCanBeAwaited) {
    // The routine gets past its yield only in the next frame, so the task is pending first and
    // then carries the exception.
    const Task<> task = RunRoutine([]() -> Routine {
        co_yield Wait::Frame();
        throw Error("in the routine");
    }());
    EXPECT_FALSE(task.IsDone());
    Step();
    EXPECT_THROW(task.Result(), Error);
}

TEST_F(Tasks, AnotherThreadPostsToTheMainLoop) {
    bool onMain = false;
    // Joining first shows that Post merely queues: the thread has ended and the flag is still
    // false until a frame runs the call on the main thread.
    std::jthread([&] { MainLoop::Post([&] { onMain = MainLoop::IsMainThread(); }); }).join();
    EXPECT_FALSE(onMain);
    Step();
    EXPECT_TRUE(onMain);
}

}  // namespace
}  // namespace Engine

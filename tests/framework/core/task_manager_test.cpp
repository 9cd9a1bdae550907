/*
 * Drives the shared task manager through batches whose tasks end exactly when a test says so. A
 * gated task notes its start, stores its runner and waits on a gate of the same name; opening or
 * failing that gate moves the batch on within the same call, without stepping frames. The events
 * text records starts, errors and completion in order, so most tests compare it as a whole. Reset
 * is needed between an aborted or cancelled batch and the next one.
 */
#include "framework/core/tasks/task_manager.h"

#include <map>

#include "framework/core/tasks/task_helper.h"
#include "framework/core/tasks/task_limiter.h"
#include "support/world.h"

namespace {

using namespace Engine;
using namespace Framework;
using testing::ElementsAre;
using Testing::FailureOf;

class Batches : public Testing::World {
protected:
    Batches() {
        manager.OnComplete.Subscribe([this] { events += "complete "; });
        manager.OnError.Subscribe([this](const auto& error) { events += "error:" + MessageOf(error) + " "; });
    }

    /// A task that notes its start and waits for its gate.
    TaskFunctionAsync Gated() {
        // The runner is kept so that a test can report progress or look at the cancellation token
        // later. Indexing the map creates a missing gate, so a gate may also be opened before its
        // task starts.
        return [this](std::shared_ptr<ITaskRunner> runner, CancellationToken) {
            events += runner->Name() + " ";
            runners[runner->Name()] = runner;
            return gates[runner->Name()].GetTask();
        };
    }

    // The braces in the message show that it is passed on without being formatted again.
    void Fail(const std::string& name) { gates[name].SetFailure(std::make_exception_ptr(Error("bad {0}"))); }

    TaskManager& manager = TaskManager::Instance();
    std::string events;
    std::map<std::string, std::shared_ptr<ITaskRunner>> runners;
    std::map<std::string, CompletionSource<>> gates;
};

TEST_F(Batches, ParallelWorkStartsFirstAndFourAtATime) {
    manager.AddTask(TaskManager::TaskGroup().AddTask("s1", Gated()).AddTask("s2", Gated()));
    TaskManager::TaskGroup parallel(true);
    // Tasks are added to the group after it was handed over and still run, so the manager and this
    // variable share one group.
    manager.AddTask(parallel);
    for (const char* name : {"a", "b", "c", "d", "e"}) parallel.AddTask(name, Gated(), true);
    const Task<> batch = manager.ExecuteAsync();
    // The parallel tasks start first although their group was added second. Four fill the limit,
    // and s1 runs beside them without taking one of those places.
    EXPECT_EQ(events, "a b c d s1 ");
    // Ending c makes room for e, and ending s1 lets s2 start.
    for (const char* name : {"c", "s1", "s2", "a", "b", "d", "e"}) gates[name].SetResult();
    EXPECT_EQ(events, "a b c d s1 e s2 complete ");
    EXPECT_TRUE(batch.IsDone() && !manager.IsRunning() && runners["a"]->CancellationToken().IsCancelled());
}

TEST_F(Batches, ProgressIsWeightedAndCutToEachTasksWeight) {
    manager.AddTask("heavy", Gated(), false, 3);
    manager.AddTask("light", Gated());
    std::vector<float> ratios;
    const Task<> batch = TaskHelper::StartTask([&](float ratio) { ratios.push_back(ratio); });
    // The total weight is 3 + 1 = 4. The first 1 gives 0.25, -1 is ignored, 9 is cut to the 2 that
    // remain and gives 0.75, and the last 1 finds nothing left to add.
    for (const float amount : {1.f, -1.f, 9.f, 1.f}) runners["heavy"]->AddProgress(amount);
    gates["heavy"].SetResult();
    // The task reported no progress itself, so its end supplies its full weight and brings the
    // ratio to 1.
    gates["light"].SetResult();
    EXPECT_THAT(ratios, ElementsAre(0.25f, 0.75f, 1.f));
    EXPECT_TRUE(batch.IsDone());
    EXPECT_FALSE(manager.OnProgress.HasListeners());
}

TEST_F(Batches, TheFirstFailureAbortsUntilAReset) {
    manager.AddTask(TaskManager::TaskGroup().AddTask("a", Gated(), true).AddTask("b", Gated(), true));
    manager.AddTask("skipped", Gated());
    const Task<> batch = manager.ExecuteAsync();
    Fail("a");
    EXPECT_TRUE(runners["b"]->CancellationToken().IsCancelled());
    // The batch still waits for b after asking it to stop, so its gate has to end too.
    gates["b"].SetCancelled();
    // Does not throw: a failed task is reported through OnError and the log, not through the
    // batch's own task.
    batch.Result();
    EXPECT_EQ(events, "a b error:bad {0} ");
    EXPECT_THAT(log.Errors(), ElementsAre("[E-SYSTEM] Task 'a' failed: bad {0}"));
    EXPECT_EQ(FailureOf([&] { manager.ExecuteAsync().Result(); }), "Aborted. Call Reset() first");
    manager.Reset();
    manager.ExecuteAsync().Result();
    EXPECT_THAT(events, testing::EndsWith("complete "));
}

TEST_F(Batches, AStragglerOfAnAbortedBatchLeavesTheNextAlone) {
    manager.AddTask(TaskManager::TaskGroup().AddTask("a", Gated(), true).AddTask("straggler", Gated(), true));
    manager.ExecuteAsync().Forget();
    Fail("a");
    // Reset is accepted while the straggler still runs. Its later failure must neither raise an
    // error event nor end the new batch.
    manager.Reset();
    manager.AddTask("next", Gated());
    manager.ExecuteAsync().Forget();
    Fail("straggler");
    EXPECT_TRUE(manager.IsRunning());
    gates["next"].SetResult();
    EXPECT_EQ(events, "a straggler error:bad {0} next complete ");
}

TEST_F(Batches, ACancelledBatchNoLongerHearsProgressWhileItsTasksEnd) {
    manager.AddTask("straggler", Gated());
    const CancellationSource cancelling;
    std::vector<std::string> heard;
    const Task<> first = TaskHelper::StartTask([&](float) { heard.emplace_back("first"); }, cancelling.Token());
    cancelling.Cancel();
    manager.Reset();
    manager.AddTask("next", Gated());
    const Task<> next = TaskHelper::StartTask([&](float) { heard.emplace_back("next"); });
    gates["next"].SetResult();
    // The cancelled batch stays unfinished until its task really ends, even though a newer batch
    // has already completed.
    EXPECT_TRUE(next.IsDone() && !first.IsDone());
    gates["straggler"].SetResult();
    EXPECT_TRUE(first.IsDone());
    // Both batches report through the same manager, so the first callback must be detached on
    // cancellation or it would hear the second batch as well.
    EXPECT_THAT(heard, ElementsAre("next"));
}

TEST_F(Batches, MisuseIsRefused) {
    manager.AddTask("a", Gated());
    EXPECT_EQ(FailureOf([&] { manager.AddTask("", Gated()); }), "Task name cannot be null or empty");
    EXPECT_EQ(FailureOf([&] { manager.AddTask("a", Gated()); }), "Task 'a' exists");
    EXPECT_THROW(manager.AddTask("b", nullptr), MissingArgumentError);
    // A group that is not handed to the manager has no effect, so its task does not start.
    TaskManager::TaskGroup().AddTask("never added", Gated());
    manager.ExecuteAsync().Forget();
    EXPECT_EQ(FailureOf([&] { manager.AddTask("b", Gated()); }), "Cannot add tasks while running");
    EXPECT_EQ(FailureOf([&] { manager.Reset(); }), "Cannot reset while running");
    gates["a"].SetResult();
    EXPECT_EQ(events, "a ");
}

TEST_F(Batches, TheLimiterFreesASlotHoweverAJobEnds) {
    TaskLimiter limiter(1);
    const Task<> failing = limiter.Run([&] { return gates["first"].GetTask(); });
    const Task<int> waiting = limiter.Run([] { return CompletedTask(7); });
    // The job would finish at once if it were called, so being unfinished proves that it waits for
    // the single slot.
    EXPECT_FALSE(waiting.IsDone());
    Fail("first");
    // The failure stays with its own task and does not reach the job that follows.
    EXPECT_THROW(failing.Result(), Error);
    EXPECT_EQ(waiting.Result(), 7);
}

}  // namespace

/*
 * Checks the promises of Event when its listeners change it, destroy it or use it from several
 * threads, then those of the console, of file writing and of the preferences. The three aliases
 * name the same fixture, so the tests are only grouped by them and share its log and home folder.
 */
#include "engine/base/event.h"

#include <thread>

#include "engine/base/files.h"
#include "engine/base/preferences.h"
#include "support/world.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Events = Testing::World;
using Storage = Testing::World;
using ConsoleLog = Testing::World;

TEST_F(Events, ListenersMayComeAndGoWhileItIsRaised) {
    // A series keeps the listeners it looked up until they change, and must hear what single raises hear.
    for (const bool inSeries : {false, true}) {
        Event<int> event;
        std::string calls;
        // Declared before the listener that captures them, since it ends both subscriptions from
        // inside its own call. Dropping a plain Subscription leaves the listener in place, as the
        // "late" one shows.
        Subscription first, second;
        first = event.Subscribe([&](int) {
            first.Unsubscribe();
            second.Unsubscribe();
            event.Subscribe([&](int n) { calls += Format("late{0} ", n); });
            calls += "first ";
        });
        second = event.Subscribe([&](int) { calls += "second "; });
        // Made while the first two listeners are in place, so a series that missed a later change
        // would call stale ones. Raise 1 gives only "first", since second has gone and "late" was
        // added too recently; raise 3 follows Clear and gives nothing.
        Event<int>::Series series(event);
        const auto raise = [&](int n) { inSeries ? series.Raise(n) : event.Raise(n); };
        raise(1);
        raise(2);
        event.Clear();
        raise(3);
        event.Subscribe([&](int n) { calls += Format("new{0} ", n); });
        raise(4);
        EXPECT_EQ(calls, "first late2 new4 ") << "in series: " << inSeries;
    }
}

TEST_F(Events, AListenerMayDestroyTheEvent) {
    auto event = std::make_unique<Event<>>();
    int calls = 0;
    for (int i = 0; i < 2; ++i) {
        event->Subscribe([&] {
            // The event owns the listener that is running, so Raise has to keep it alive until it
            // returns: the next line still uses its capture. The other listener must not be
            // called.
            event.reset();
            ++calls;
        });
    }
    event->Raise();
    EXPECT_EQ(calls, 1);
}

TEST_F(Events, ASubscriptionEndsWithItsOwnerOrItsScope) {
    Event<> event;
    int calls = 0;
    const auto owner = SceneObject::Create("Owner");
    // One listener ends with the scene object and the other with the block, so the raise inside
    // the block counts 2 and the last raise adds nothing.
    event.Subscribe(*owner, [&] { ++calls; });
    {
        const ScopedSubscription scoped = event.Subscribe([&] { ++calls; });
        event.Raise();
    }
    DestroyImmediate(owner);
    event.Raise();
    EXPECT_EQ(calls, 2);
}

TEST_F(Events, ThreadsSubscribeAndRaiseAtOnce) {
    Event<> event;
    std::atomic<int> calls = 0;
    {
        std::vector<std::jthread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&] {
                for (int i = 0; i < 50; ++i) {
                    event.Subscribe([&] { ++calls; });
                    event.Raise();
                }
            });
        }
    }
    // How many calls happen during the race depends on timing, so the count starts again. The
    // threads were joined at the end of the block, and one more raise must reach 4 * 50 listeners.
    calls = 0;
    event.Raise();
    EXPECT_EQ(calls, 200);
}

TEST_F(ConsoleLog, ErrorsCarryATraceAndListenersDoNotFeedBack) {
    const ScopedSubscription echo = Console::MessageReceived().Subscribe([](auto, auto, auto) {
        // An error logged by a listener must not come back to it, which would never end, and its
        // exception must not disturb the writer. The log therefore holds just the two outer
        // messages.
        Console::Error("echo");
        throw Error("listener");
    });
    Console::Log("plain");
    Console::Error("broken");
    ASSERT_THAT(log.Texts(), ElementsAre("plain", "broken"));
    EXPECT_EQ(log.Entries()[0].stackTrace, "");
    EXPECT_THAT(log.Entries()[1].stackTrace, testing::HasSubstr("Engine::Console::Write"));
}

TEST_F(Storage, AFileKeepsItsContentUntilTheNewIsCommitted) {
    const std::string path = home.Write("a/file", "old");
    // Written but never committed, so the old content must still be there.
    PendingFile(path).Write(AsBytes("abandoned"));
    EXPECT_EQ(home.Read("a/file"), "old");
    WriteFile(path, "new");
    EXPECT_EQ(home.Read("a/file"), "new");
    // The path runs through an existing file as if it were a folder, so the write has to fail.
    EXPECT_THROW(WriteFile(path + "/below", "x"), IoError);
}

TEST_F(Storage, DamagedPreferencesStartAfresh) {
    home.Write("preferences.json", "[1,");
    EXPECT_EQ(Preferences::GetString("key", "none"), "none");
    Preferences::SetString("key", "值");
    Preferences::Save();
    EXPECT_EQ(Json::Parse(home.Read("preferences.json")).At("key").AsString(), "值");
}

}  // namespace
}  // namespace Engine

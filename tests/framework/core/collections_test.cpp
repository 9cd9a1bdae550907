/*
 * Exercises object pools, a two-way map, rule-based sorting, weighted picks and two kinds of
 * singleton. The pool tests number the objects they make, so a count, a sum or a returned value
 * tells which object came from where. Where threads take part, the main thread keeps stepping
 * frames while a worker waits, because an asynchronous pool runs its generator there. The
 * singleton tests destroy the current instance and check what the next request finds or makes.
 */
#include <map>
#include <thread>

#include "framework/core/collections/double_map.h"
#include "framework/core/collections/object_pool.h"
#include "framework/core/collections/random_helper.h"
#include "framework/core/collections/sorting.h"
#include "framework/core/singletons/singleton_mono.h"
#include "framework/core/singletons/u_singleton.h"
#include "support/world.h"

namespace {

using namespace Engine;
using namespace Framework;
using namespace Utils;
using testing::ElementsAre;
using Collections = Testing::World;
using Singletons = Testing::World;

TEST_F(Collections, APoolPreloadsAFewObjectsAFrame) {
    int made = 0, destroyed = 0;
    utils::ObjectPool<int> pool([&] { return ++made; }, [&](int) { ++destroyed; });
    EXPECT_THROW(pool.Preload(5, 0), ArgumentError);
    pool.Preload(10, 3);
    // The first three exist before a frame has passed. Each step then adds up to three, the last
    // batch being cut to one, and a further step adds nothing.
    for (const int count : {3, 6, 9, 10, 10}) {
        EXPECT_EQ(pool.Count(), count);
        Step();
    }
    pool.Return(99);
    // The object returned last comes out first, ahead of the ten preloaded ones. Those ten are
    // what Cleanup destroys, so the next Get has to make number 11.
    EXPECT_EQ(pool.Get(), 99);
    pool.Cleanup();
    EXPECT_EQ(destroyed, 10);
    EXPECT_EQ(pool.Get(), 11);
}

TEST_F(Collections, AFailingGeneratorEndsThePreloadAndFailsAGet) {
    int calls = 0;
    // The first call gives a finished task and later calls throw before there is a task at all, so
    // the pool has to cope with a generator that fails directly.
    utils::ObjectPoolAsync<int> pool([&] { return ++calls == 1 ? CompletedTask(5) : throw Error("empty"); },
                                     [](int) {});
    pool.Preload(5, 5);
    Step(3);
    // One error after three more frames shows that the preload gave up at the first failure. The
    // object made before it stays usable.
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(Await(pool.Get()), 5);
    EXPECT_THROW(Await(pool.Get()), Error);
}

TEST_F(Collections, ThreadsShareAPoolWithoutLosingObjects) {
    std::atomic<int> made = 0;
    utils::ObjectPool<int> pool([&] { return ++made; }, [](int) {});
    {
        // The enclosing block joins the threads, so the sum below is taken when nobody holds an
        // object.
        std::vector<std::jthread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&] {
                for (int i = 0; i < 2000; ++i) pool.Return(pool.Get());
            });
        }
    }
    int sum = 0;
    pool.ForEach([&](int item) { sum += item; });
    // Objects are numbered from 1, so with three made the sum must be 1 + 2 + 3 = 6. A lost object
    // lowers it and one stored twice raises it.
    EXPECT_EQ(sum, made * (made + 1) / 2);
}

Task<int> LoadLater(int value) {
    // Waiting a frame keeps the task unfinished when the generator returns it, and the failure for
    // 3 comes just as late.
    co_await NextFrame();
    if (value == 3) throw Error("nothing left to load");
    co_return value;
}

TEST_F(Collections, AnAsyncPoolMakesForOtherThreadsOnTheMainThread) {
    const std::thread::id mainThread = std::this_thread::get_id();
    int made = 0;
    std::vector<std::thread::id> madeOn;
    utils::ObjectPoolAsync<int> pool(
        [&] {
            madeOn.push_back(std::this_thread::get_id());
            return LoadLater(++made);
        },
        [](int) {});
    std::vector<std::string> got;
    std::atomic<bool> done = false;
    // The worker's Get blocks until the main thread has made the object, so "pending" must not
    // appear. The second Get takes back the returned 1 without a new load, which is why four
    // requests lead to three generator calls.
    std::jthread worker([&] {
        const auto result = [](const Task<int>& task) {
            if (!task.IsDone()) return std::string("pending");
            try {
                return std::to_string(task.Result());
            } catch (const Error& error) {
                return std::string(error.what());
            }
        };
        got.push_back(result(pool.Get()));
        pool.Return(1);
        got.push_back(result(pool.Get()));
        got.push_back(result(pool.Get()));
        got.push_back(result(pool.Get()));
        done = true;
    });
    // Stepping here lets the generator run; simply joining the worker would leave both threads
    // waiting. The results are read after done is set.
    StepUntil([&] { return done.load(); });
    EXPECT_THAT(got, ElementsAre("1", "1", "2", "nothing left to load"));
    EXPECT_THAT(madeOn, ElementsAre(mainThread, mainThread, mainThread));
}

TEST_F(Collections, AGetOnAnotherThreadFailsWhenTheGeneratorAbandonsItsLoad) {
    std::optional<CompletionSource<int>> loading;
    utils::ObjectPoolAsync<int> pool(
        [&] {
            loading.emplace();
            return loading->GetTask();
        },
        [](int) {});
    std::string got;
    std::atomic<bool> done = false;
    std::jthread worker([&] {
        const Task<int> task = pool.Get();
        try {
            got = std::to_string(task.Result());
        } catch (const Error& error) {
            got = error.what();
        }
        done = true;
    });
    // The load must have begun before it is dropped, or the generator would still create a source
    // afterwards.
    StepUntil([&] { return loading.has_value(); });
    loading.reset();  // Its load can never end now.
    StepUntil([&] { return done.load(); });
    EXPECT_EQ(got, "The pool's generator abandoned its task: no object was made");
}

TEST_F(Collections, ADoubleMapStaysOneToOne) {
    DoubleMap<int, std::string> map(std::map<int, std::string>{{1, "A"}, {2, "A"}, {3, "B"}});
    // Key 2 is refused because "A" already belongs to key 1, which leaves 1-A and 3-B.
    EXPECT_THAT(log.Errors(), ElementsAre("[E-SYSTEM]: Duplicate key: 2, value: A"));
    // True although 1 is paired with "A": Contains does not ask that the key and the value belong
    // to each other.
    EXPECT_TRUE(map.Contains(1, "B"));
    map.RemoveByValue("A");
    // A missing value gives the key type's default, here 0, which cannot be told from a real key
    // 0.
    EXPECT_EQ(map.GetKeyByValue("A"), 0);
    map.Add(1, "C");
    // Entries keep the order of insertion, so the key added again comes last.
    EXPECT_THAT(map.Keys(), ElementsAre(3, 1));
    EXPECT_THAT(map.Values(), ElementsAre("B", "C"));
}

TEST_F(Collections, RulesSortInTheirOrder) {
    using Hero = std::pair<int, int>;
    Hero heroes[] = {{2, 5}, {3, 1}, {2, 4}};
    // A later rule decides where the earlier ones find a tie, and a null rule is passed over. The
    // first number sorts downwards, then 4 comes before 5 among the two that start with 2.
    ArrayExtension::SortArrayWithCompareRules(
        heroes, [](Hero a, Hero b) { return b.first - a.first; }, nullptr,
        [](Hero a, Hero b) { return a.second - b.second; });
    EXPECT_THAT(heroes, ElementsAre(Hero{3, 1}, Hero{2, 4}, Hero{2, 5}));
}

TEST_F(Collections, PicksFollowTheirWeights) {
    const auto picks = RandomHelper::__RandomIndexesByWeight(8000, false, {1, 0, 3});
    // Index 2 has 3 of 4 parts of the weight, so 6000 of 8000 picks are expected. The spread is
    // about 39, which makes a chance failure at 300 practically impossible.
    EXPECT_NEAR(std::ranges::count(picks, 2), 6000, 300);
    EXPECT_EQ(std::ranges::count(picks, 1), 0);
    // Without repeats index 1 can be picked once. The other weight is zero, so the second place is
    // filled with -1.
    EXPECT_THAT(RandomHelper::__RandomIndexesByWeight(2, true, {0, 1}), ElementsAre(1, -1));
    EXPECT_THAT(RandomHelper::RandomList<char>({'a', 'b', 'c'}, 5, true), ElementsAre('a', 'b', 'c'));
    EXPECT_EQ(RandomHelper::RandomOne(std::map<char, float>{{'a', 0}, {'b', 2}}), 'b');
    EXPECT_THROW(RandomHelper::RandomOne(std::vector<int>()), InvalidOperationError);
}

class Placed : public USingleton<Placed> {};
class OnDemand : public Kavel::SingletonMono<OnDemand> {};

TEST_F(Singletons, APlacedOneIsFoundBeforeOneIsMade) {
    const auto first = Make<Placed>("First");
    const auto second = Make<Placed>("Second");
    EXPECT_EQ(Placed::Instance(), first);
    // This destroys the component that Instance has just returned, so the next request must search
    // again rather than hand out the dead one.
    DestroyImmediate(first);
    EXPECT_EQ(Placed::Instance(), second);
    EXPECT_FALSE(second->Owner().IsKeptAcrossScenes());
    DestroyImmediate(second);
    // An object with the singleton's name but without its component is reused: it receives the
    // component and is kept across scenes, unlike the placed ones.
    const auto namesake = SceneObject::Create("Placed");
    EXPECT_EQ(Ref(Placed::Instance()->Owner()), namesake);
    EXPECT_TRUE(namesake->IsKeptAcrossScenes());
    EXPECT_THAT(log.Texts(), ElementsAre("[0000-E-STARTUP]# More than 1!", "[0001-D-STARTUP]# Exist instance: Second",
                                         "[0002-D-STARTUP]# Instance Name: Placed",
                                         "[0003-D-STARTUP]# Add New Singleton Placed in Game!"));
}

TEST_F(Singletons, OneMadeOnDemandIsMadeAgainAfterItsDestruction) {
    const auto first = OnDemand::Instance();
    EXPECT_EQ(OnDemand::Instance(), first);
    DestroyImmediate(first->Owner());
    EXPECT_EQ(OnDemand::Instance()->Name(), "OnDemand");
}

}  // namespace

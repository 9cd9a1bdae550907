/*
 * Checks how entities own their components, how the pool hands them out again and how ids are
 * packed into 64 bits. The pool, the id counters and the app id are shared by the whole process,
 * so the exact ids expected here depend on nothing having drawn from those counters before.
 */
#include "framework/net/entity/entity.h"

#include <ctime>

#include "framework/net/entity/id_generater.h"
#include "support/world.h"

using namespace NetMessage;

namespace {

struct Plain : Component {};

struct Counter : Component, IBuild<int> {
    // Records -1 if the owner is not yet set, so a value of 5 shows that the component was
    // attached before it was built.
    void OnBuild(int start) override { value = Entity() != nullptr ? start : -1; }

    int value = 0;
};

TEST(NetEntities, HoldOneBuiltComponentOfEachClass) {
    auto entity = std::make_shared<Entity>();
    const auto counter = entity->AddComponent<Counter>(5);
    EXPECT_EQ(Testing::FailureOf([&] { entity->AddComponent<Counter>(6); }),
              "AddComponent, component already exist, component: Counter");
    // `Counter` has no build that takes text, so this call must leave the value alone.
    counter->Build("no such build");
    EXPECT_EQ(entity->GetComponent<Counter>()->value, 5);
    EXPECT_EQ(entity->GetComponent<Plain>(), nullptr);
    EXPECT_FALSE(counter->IsFromPool());
    entity.reset();
    EXPECT_EQ(counter->Owner(), nullptr);
}

TEST(NetEntities, RecycledComponentsComeBackOldestFirstAndRevived) {
    ObjectPool& pool = NetworkHelper::ObjectPool();
    const auto disposed = pool.Fetch<Plain>();
    const auto live = pool.Fetch<Plain>();
    const std::int64_t liveId = live->InstanceId();
    disposed->Dispose();
    pool.Recycle(disposed);
    pool.Recycle(live);
    EXPECT_EQ(live->GetOwner<ComponentQueue>()->TypeName, "Plain");

    // The entity comes from the pool and so draws its component there as well. The disposed one
    // went in first, comes out first and gets a new id, while the live one keeps its own.
    EXPECT_EQ(pool.Fetch<Entity>()->AddComponent<Plain>(), disposed);
    EXPECT_GT(disposed->InstanceId(), liveId);
    EXPECT_EQ(pool.Fetch<Plain>()->InstanceId(), liveId);

    pool.Recycle(live);
    pool.Clear();
    EXPECT_TRUE(live->IsDisposed() && !live->IsFromPool());
    EXPECT_NE(pool.Fetch<Plain>(), live);
}

TEST(NetIds, PackTheirParts) {
    EXPECT_EQ(IdGenerater::GenerateInstanceId(), 262'144);
    IdGenerater::SetAppId(5);
    EXPECT_EQ(InstanceIdStruct(IdGenerater::GenerateInstanceId()).ToString(), "appId: 5, value: 2");
    // The app id takes the low 18 bits, the value the next 16 and the time the top 30. 0xC0005 is
    // 3 << 18 plus 5.
    const auto id = static_cast<std::int64_t>(0xFFFF'FFFC'000C'0005);
    EXPECT_EQ(IdStruct(id).ToString(), "appID: 5, time: 1073741823, value: 3");
    EXPECT_EQ(IdStruct(id).ToLong(), id);
}

TEST(NetIds, CountWithinEachSecond) {
    IdGenerater::SetAppId(5);
    IdStruct previous(IdGenerater::GenerateId());
    EXPECT_EQ(previous.Value, 1);
    EXPECT_NEAR(previous.Time, std::time(nullptr) % (1 << 30), 5);
    for (int i = 0; i < 3; ++i) {
        const IdStruct next(IdGenerater::GenerateId());
        // The value restarts at 1 when the second changes, which may happen during the loop.
        EXPECT_EQ(next.Value, next.Time == previous.Time ? previous.Value + 1 : 1);
        EXPECT_EQ(next.AppId, 5);
        previous = next;
    }
}

}  // namespace

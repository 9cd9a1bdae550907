/*
 * Runs value and transform tweens on a host object with a fixed frame length and compares the
 * delivered values. A tweener is created through the shared manager, configured by chained calls
 * and started by Open, which delivers a first value at once unless a start delay holds it back.
 * Further values come with each step. Tweeners that finish, are killed or lose their active host
 * leave an empty Ref behind.
 */
#include "framework/core/tweeners/tween_manager.h"
#include "support/allocations.h"
#include "support/near.h"
#include "support/world.h"

namespace {

using namespace Engine;
using namespace Kavel;
using enum EN_TweenerPlayMode;
using testing::ElementsAre;

class Tweeners : public Testing::World {
protected:
    static constexpr double kStep = 0.25;

    // Open already counts the current frame's length, so one step makes that length kStep before a
    // test begins.
    Tweeners() { Step(1, kStep); }

    // The tweener is returned unopened so that a test can still set its mode and delays.
    Ref<ValueTweener> Progress(float duration) {
        const auto tweener = manager.CreateValueTweener(host, duration, [this](float v) { values.push_back(v); });
        tweener->SetOverCallBack([this] { ++finished; });
        return tweener;
    }

    TweenManager& manager = TweenManager::Instance();
    Ref<RectTransform> host = SceneObject::CreateRect("Host")->GetRectTransform();
    std::vector<float> values;
    int finished = 0;
};

TEST_F(Tweeners, EachModeDeliversItsValues) {
    // A pass of 0.5 seconds takes two values. Open gives one and the six steps up to six more.
    // With a limit of 3 the run goes forth, back and forth again, so the limit counts single
    // passes.
    const std::tuple<EN_TweenerPlayMode, std::vector<float>, int> cases[] = {
        {Once, {0.5, 1}, 1},
        {Loop, {0.5, 1, 0.5, 1, 0.5, 1, 0.5}, 0},
        {PingPong, {0.5, 1, 0.5, 0, 0.5, 1, 0.5}, 0},
        {LimitNumberLoop, {0.5, 1, 0.5, 0, 0.5, 1}, 1},
    };
    for (const auto& [mode, expected, ends] : cases) {
        const auto tweener = Progress(0.5);
        tweener->SetTweenerPlayMode(mode).SetLimitNumber(3).Open();
        Step(6, kStep);
        EXPECT_EQ(std::exchange(values, {}), expected) << ToText(mode);
        EXPECT_EQ(std::exchange(finished, 0), ends);
        EXPECT_EQ(!tweener, ends == 1);
        // Loop and PingPong do not end by themselves and would go on recording into the next case.
        manager.KillValueTweener(host);
    }
}

TEST_F(Tweeners, TheCallbackComesAfterDelayPassAndOverStay) {
    Progress(0.5)->SetStartDelayTime(0.5).SetOverDelayTime(0.75).Open();
    EXPECT_TRUE(values.empty());
    Step(3, kStep);
    EXPECT_THAT(values, ElementsAre(0.5, 1));
    EXPECT_EQ(finished, 0);
    Step(1, kStep);
    EXPECT_EQ(finished, 1);
}

TEST_F(Tweeners, RealTimeGoesOnWhileTheGameStandsStill) {
    Time::SetScale(0);
    manager.CreateValueTweener(host, 0, 1, 2, 2, [this](float v) { values.push_back(v); })
        ->SetIgnoreTimeScale(true)
        .Open();
    Step(3, 1);
    // With a speed of 1 and an acceleration of 2 the value after t seconds is t + t * t, which is
    // 0, 2 and 6. Scaled time would stand still.
    EXPECT_THAT(values, ElementsAre(0, 2, 6));
}

TEST_F(Tweeners, KillingOrDisablingEndsItWithoutTheCallback) {
    const auto killed = Progress(1);
    // Open delivers 0.25 and the next step 0.5, so the tweener is killed from inside its own
    // callback, on its last value.
    killed->SetProperty(0, 1, 0, 0.5, [killed](float v) { v == 0.5f ? killed->Kill() : void(); }).Open();
    const auto disabled = Progress(9);
    disabled->Open();
    Step(1, kStep);
    host->Owner().SetActive(false);
    EXPECT_FALSE(killed || disabled);
    EXPECT_EQ(finished, 0);
}

TEST_F(Tweeners, ReopeningLeavesOneRoutine) {
    const auto tweener = Progress(1);
    tweener->Open();
    tweener->Open();
    Step(1, kStep);
    // The second Open starts again at 0.25. The step then adds a single value, where two running
    // routines would add two.
    EXPECT_THAT(values, ElementsAre(0.25, 0.25, 0.5));
}

TEST_F(Tweeners, NoneIsMadeThatCouldNotRun) {
    EXPECT_FALSE(manager.CreateValueTweener(host, 0, {}) || manager.CreateValueTweener(nullptr, 1, {}) ||
                 manager.CreateValueTweener(host, 2, 2, 1, {}));
}

TEST_F(Tweeners, ATransformTweenUndoesTheOneItReplaces) {
    host->SetLocalEulerAngles({0, 0, 350});
    manager.ChangeTransform(EN_TransformTweenerType::LocalRotation, host, {0, 0, 90}, 1);
    manager.ChangeTransform(EN_TransformTweenerType::LocalRotation, host, {0, 0, 10}, 1);
    manager.ChangeRectTransformPos(host, {0, 0}, {8, 4}, 1);
    Step(1, kStep);
    // The first tween had already turned the host to 285. That is undone, so the second runs from
    // 350 to 10 and is halfway at 180; starting from 285 it would be at 147.5. Angles are blended
    // as plain numbers, not the short way round.
    EXPECT_THAT(host->LocalEulerAngles(), Testing::Near(Vector3(0, 0, 180)));
    EXPECT_EQ(host->AnchoredPosition(), Vector2(4, 2));
}

TEST_F(Tweeners, ASteadyFrameOfAThousandAllocatesNothing) {
    for (int i = 0; i < 1000; ++i) {
        manager.ChangeScale(SceneObject::Create("Dot")->GetTransform(), Vector3(0), Vector3(1), 100)->Open();
    }
    // These frames take the one-time allocations, and the long duration keeps tweens from ending
    // while the next five are counted.
    Step(2);
    EXPECT_EQ(Testing::CountAllocations([] { Step(5); }), 0u);
}

}  // namespace

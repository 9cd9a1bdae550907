/*
 * Runs tweens with frames of chosen length and checks the values they set, how often they complete
 * and what ends them. Record makes a tween that appends to values and counts in completions, so
 * tweens running side by side leave one ordered list. Frame lengths are picked so that the eased
 * values can be worked out by hand.
 */
#include "engine/animation/tweens/object_tweens.h"
#include "engine/ui/canvas/canvas_group.h"
#include "support/world.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class TweenTest : public Testing::World {
protected:
    Tween Record(float from, float to, float duration) {
        return Tweens::Value(from, to, duration, [this](float value) { values.push_back(value); }).OnComplete([this] {
            ++completions;
        });
    }

    std::vector<float> values;
    int completions = 0;
};

TEST_F(TweenTest, EasesOutUnlessToldOtherwiseAndCompletesOnceOnTheEndValue) {
    const Tween tween = Record(0, -16, 1);
    // The default ease covers 1 - (1 - t)² of the way: a quarter of the time gives 0.4375 * 16 =
    // 7. The two frames after the end must add nothing.
    Step(6, 0.25);
    EXPECT_THAT(values, ElementsAre(-7, -12, -15, -16));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());

    values.clear();
    // Snapping rounds 1.125, 2.25, 0.375, 1.5 and 2.625 to 1, 2, 0, 2 and 3, then the end value 3
    // follows. The tween without duration sets 99 once, in the first frame.
    Record(0, 3, 1).SetEase(Ease::Linear).SetSnapping(true).SetLoops(2);
    Record(0, 99, 0);
    Step(6, 0.375);
    EXPECT_THAT(values, ElementsAre(1, 99, 2, 0, 2, 3, 3));
}

TEST_F(TweenTest, AnEndlessRotationTurnsClockwiseAndEndsWithItsObject) {
    const auto spinner = SceneObject::Create("Spinner");
    const Tween tween = Tweens::LocalRotation(spinner->GetTransform(), {0, 0, -360}, 1.5f)
                            .SetLoops(Tween::kEndless)
                            .SetEase(Ease::Linear);
    for (const float expected : {270, 180, 90}) {
        // Five frames make 1.875 s, which is 1.25 turns of 1.5 s, so each round ends a quarter
        // turn further clockwise: -450 degrees reads as 270.
        Step(5, 0.375);
        EXPECT_NEAR(spinner->GetTransform().LocalEulerAngles().z, expected, 1e-3);
    }
    DestroyImmediate(spinner);
    EXPECT_FALSE(tween.IsActive());
    Step(2);
}

TEST_F(TweenTest, KillingFindsTweensByTargetAndCompletesThemOnlyWhenAsked) {
    const auto first = SceneObject::Create("First");
    const auto second = SceneObject::Create("Second");
    Record(0, 1, 9).SetTarget(*first);
    // This tween waits inside a sequence, and killing by target must find it there too. The three
    // seconds stepped below would otherwise let it run to its end.
    Tweens::NewSequence().AppendInterval(1).Append(Record(0, 2, 1).SetTarget(*first));
    const Tween other = Record(0, 3, 9).SetTarget(*second);

    Tweens::Kill(*first);
    other.Kill(true);
    // The second kill meets a finished tween, so neither the end value nor the completion may come
    // again.
    other.Kill(true);
    Step(3, 1);
    EXPECT_THAT(values, ElementsAre(3));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ASequenceRunsItsStepsInTurnFromTheValuesTheyFind) {
    float value = 0;
    const auto to = [&](float end) {
        return Tweens::Value([&] { return value; }, [&](float next) { value = next; }, end, 1).SetEase(Ease::Linear);
    };
    Tweens::NewSequence().AppendInterval(1).Append(to(10)).Append(to(0)).OnComplete([&] { ++completions; });

    Step(1, 0.5);
    // The tween reads its start value when its turn comes at 1 s, not when it is made. At 1.5 s it
    // is halfway from 2 to 10, at 6; at 2.25 s the next one is a quarter of the way from 10 to 0,
    // at 7.5.
    value = 2;
    Step(1, 1);
    EXPECT_EQ(value, 6);
    Step(1, 0.75);
    EXPECT_EQ(value, 7.5);
    Step(1, 5);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(completions, 1);

    const Tween step = to(1);
    Tweens::NewSequence().Append(step).Kill();
    EXPECT_FALSE(step.IsActive());
}

TEST_F(TweenTest, AFadeInASequenceIsKilledByItsGroup) {
    const auto group = Make<CanvasGroup>();
    Tweens::NewSequence().AppendInterval(1).Append(Tweens::Fade(*group, 1, 1));
    // Half a second into the fade the default ease gives 0.75. The fade was given no target here,
    // yet killing by the group finds it.
    group->alpha = 0;
    Step(3, 0.5);
    EXPECT_EQ(group->alpha, 0.75f);
    Tweens::Kill(*group);
    Step(2, 0.5);
    EXPECT_EQ(group->alpha, 0.75f);
}

TEST_F(TweenTest, CallbacksMayFailKillAndStartTweens) {
    Tween self;
    // Completing from inside the setter calls the setter again, so the kill is nested. A second
    // completion would start another 50 tweens and make the final count 100.
    self = Tweens::Value(0, 1, 0.1f, [&](float) { self.Kill(true); }).OnComplete([&] {
        for (int i = 0; i < 50; ++i) Record(0, 1, 1);
    });
    const Tween failing = Tweens::Value(0, 1, 9, [](float) { throw Error("broken"); });
    Step(1, 0.01);
    EXPECT_EQ(TakeUnhandled(), 1);
    EXPECT_FALSE(failing.IsActive());
    Step(1, 1);
    EXPECT_EQ(completions, 50);
}

}  // namespace
}  // namespace Engine

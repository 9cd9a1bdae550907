/*
 * Poses a small skeleton of three bones and checks where its hand ends up, how animations on
 * tracks add up and queue, and how time scales act. The fixture writes the skeleton's file before
 * it spawns the hero, which loops "idle" on track 0 from the start. Playing shows the name and the
 * time of that track's animation, so one text tells both. The last test runs skeletons, tweens, a
 * clip and particles together and counts allocations.
 */
#include "engine/animation/skeleton/skeleton_animation.h"
#include "engine/animation/tweens/object_tweens.h"
#include "engine/scene/resources.h"
#include "support/allocations.h"
#include "support/world.h"

namespace Engine {
namespace {

class SkeletonTest : public Testing::World {
protected:
    SkeletonTest() {
        // Positions in the file are pixels, 100 to a unit. The body's scale of 2 doubles the
        // distances of its children: the arm sits 1 unit above the body and the hand 2 units along
        // the arm.
        data.Write("hero.skeleton", R"({
            "bones": [{"name": "body", "position": [100, 0], "scale": [2, 2]},
                      {"name": "arm", "parent": "body", "position": [0, 50], "rotation": 30},
                      {"name": "hand", "parent": "arm", "position": [100, 0]}],
            "images": [{"bone": "arm", "position": [50, 0], "size": [100, 20]}],
            "animations": [{"name": "idle", "bones": [{"bone": "body", "y": [[0, 0], [1, 100]]}]},
                           {"name": "wave", "bones": [{"bone": "arm", "rotation": [[0, 0], [2, 120]]}]}]})");
        hero = Spawn(R"({"name": "Hero", "components": [
            {"type": "SkeletonAnimation", "skeleton": {"data": "hero.skeleton", "animation": "idle"}}]})")
                   ->GetComponent<SkeletonAnimation>();
    }

    Skeleton& Rig() { return hero->GetSkeleton(); }
    std::string Playing() {
        const TrackEntry& entry = *Rig().State().Current(0);
        return Format("{0} {1}", entry.animation->name, entry.AnimationTime());
    }

    Ref<SkeletonAnimation> hero;
};

TEST_F(SkeletonTest, BonesFollowTheirParentsAndTracksAddUp) {
    const auto hand = Rig().FindBone("hand");
    EXPECT_NEAR(hand->worldPosition.x, 2.73205, 1e-5);  // 1 + 2 cos 30°
    EXPECT_NEAR(hand->worldPosition.y, 2, 1e-5);        // 1 + 2 sin 30°

    Rig().State().SetAnimation(1, "wave", false);
    Step(1, 0.25);
    // A quarter of a second of "wave" gives 15°, added to the arm's own 30°.
    EXPECT_NEAR(hand->WorldRotation(), 45, 1e-4);
    Step(1, 0.75);
    // After 1 s "wave" has turned the arm by 60°, so it points straight up, and "idle" is back at
    // its start.
    EXPECT_NEAR(hand->worldPosition.x, 1, 1e-5);
    EXPECT_NEAR(hand->worldPosition.y, 3, 1e-5);
    Step(1, 1.5);  // "wave" holds its end while "idle" loops.
    // The arm is at 30° + 120° and the body 0.5 up, half way through its loop: x is 1 + 2 cos 150°
    // and y is 0.5 + 1 + 2 sin 150°.
    EXPECT_NEAR(hand->worldPosition.x, -0.73205, 1e-5);
    EXPECT_NEAR(hand->worldPosition.y, 2.5, 1e-5);

    EXPECT_EQ(Rig().FindBone("tail"), nullptr);
    Destroy(hero->Owner());
    Step(2, 0);
    // The bone pointer still gives the last pose after the object is gone.
    EXPECT_NEAR(hand->WorldRotation(), 150, 1e-4);
}

TEST_F(SkeletonTest, QueuedAnimationsStartWhenTheOneBeforeEnds) {
    Step(1, 1.25);
    // A queued animation waits for the end of the pass under way: "idle" is at 1.25 s, so "wave"
    // starts at 2, and "idle" returns 0.5 s after the two seconds of "wave", at 4.5. Time beyond a
    // switch counts for the new animation, so 2.25 shows "wave 0.25".
    Rig().State().AddAnimation(0, "wave", false);
    Rig().State().AddAnimation(0, "idle", true, 0.5f);
    Step(1, 0.5);
    EXPECT_EQ(Playing(), "idle 0.75");
    Step(1, 0.5);
    EXPECT_EQ(Playing(), "wave 0.25");
    Step(1, 2);
    EXPECT_EQ(Playing(), "wave 2");
    Step(1, 0.5);
    EXPECT_EQ(Playing(), "idle 0.25");

    Rig().State().AddAnimation(0, "wave", false);
    // Setting an animation drops the queue, and an unknown name leaves the running one alone.
    Rig().State().SetAnimation(0, "idle", false);
    EXPECT_FALSE(Rig().State().SetAnimation(0, "fly", true));
    Step(1, 9);
    EXPECT_EQ(Playing(), "idle 1");
    EXPECT_THAT(log.Errors(), testing::ElementsAre("The skeleton 'hero' has no animation 'fly'"));
}

TEST_F(SkeletonTest, TimeScalesMultiplyAndManualSteppingStopsTheFramesOwn) {
    Rig().SetTimeScale(0.5f);
    Rig().State().SetTimeScale(0.25f);
    Step(1, 1);
    Rig().SetManualStepping(true);
    Step(1, 1);
    Rig().Advance(2);
    // The first frame gives 1 · 0.5 · 0.25 and Advance 2 · 0.5 · 0.25, together 0.375; the second
    // frame adds nothing.
    EXPECT_EQ(Playing(), "idle 0.375");
}

TEST_F(SkeletonTest, AFaultyFileIsNamedWithThePlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"bones": [{"name": "a", "parent": "a"}]})", "bones/0: A parent must come before"},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "bones/1: An earlier bone"},
        {R"({"images": [{"bone": "a"}]})", "images/0: There is no bone 'a'"},
        {R"({"animations": [{"name": "x", "bones": [{"bone": "a"}]}]})", "animations/0: There is no bone 'a'"},
        {R"({"pixelsPerUnit": 0})", "pixelsPerUnit"},
        {R"({"bones": [{"na)", ""},
    };
    // An empty text asks for just the file's name, for the JSON that breaks off.
    for (const auto& [content, error] : cases) {
        data.Write("bad.skeleton", content);
        EXPECT_THAT(Testing::FailureOf([] { Resources::Library().Load<Asset>("bad.skeleton"); }),
                    testing::StartsWith(std::string("bad.skeleton: ") + error));
    }
}

TEST_F(SkeletonTest, ASteadyFrameWithTweensClipsAndParticlesAllocatesNothing) {
    data.Write("bob.anim", R"({"loop": true, "tracks": [
        {"component": "Transform", "field": "localPosition.y", "curve": [[0, 0], [1, 1]]}]})");
    Spawn(R"({"name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]})");
    const auto sparks = Spawn(R"({"name": "Sparks", "components": [{"type": "ParticleSystem", "rate": 100},
        {"type": "ParticleRenderer"}, {"type": "Animation", "clip": "bob.anim"}]})");
    Spawn(
        R"({"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [{"name": "Hero", "rect": {},
        "components": [{"type": "SkeletonGraphic", "skeleton": {"data": "hero.skeleton", "animation": "idle"}}]}]})");
    Tweens::LocalRotation(hero->GetTransform(), {0, 0, 360}, 1).SetLoops(Tween::kEndless);
    Tweens::NewSequence().AppendInterval(1).Append(Tweens::LocalRotation(sparks->GetTransform(), {0, 0, 90}, 60));
    // Two seconds let growing storage settle and bring the sequence past its interval of 1 s, so
    // that its rotation runs in the measured frames.
    StepSeconds(2);

    EXPECT_EQ(Testing::CountAllocations([] { Step(120); }), 0);
    // One draw each for the hero, the sparks and the graphic on the canvas.
    EXPECT_EQ(DrawList::Current().DrawCount(), 3);
}

}  // namespace
}  // namespace Engine

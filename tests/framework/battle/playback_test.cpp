/*
 * Runs actor, effect and sound events and a whole skill timeline against spawned objects, then
 * reads positions, clips and time scales. Play puts the attacker back on its starting place before
 * each run, so runs do not build on one another. View, centre and defender stand at unlike
 * coordinates, so a result shows which of them it was measured from. Where a test reads a position
 * without stepping, Execute itself must have set it.
 */
#include "battle_fixture.h"
#include "engine/animation/skeleton/skeleton_graphic.h"
#include "engine/base/format.h"
#include "engine/scene/search.h"
#include "framework/battle/events/actor_ani_event.h"
#include "framework/battle/events/audio_event.h"
#include "framework/battle/events/play_effect_event.h"
#include "framework/battle/timeline/skill_action_controller.h"

using namespace Engine;
using namespace Kavel::BattleSkill;
using Testing::Near;

namespace {

class PlaybackThread : public Battle {
protected:
    static Ref<SceneObject> Hero(const char* component) {
        // Doubled braces come out of Format as single ones; {0} is the component.
        return Spawn(Format(
            R"({{"name": "Hero", "rect": {{}}, "components": [{{"type": "{0}", "skeleton": {{"data": "rig.skeleton"}}}}]}})",
            component));
    }
    static std::string Playing(const Skeleton& skeleton) { return skeleton.State().Current(0)->animation->name; }

    PlaybackThread() {
        // The view goes first: the centre is its child and would be carried along.
        view->SetPosition({7, 8, 0});
        centre->SetPosition({0.5f, 1, 0});
        defender->GetTransform().SetPosition({3, 2, 0});
    }

    void Play(ActorAniEvent& event, bool reversed = false) {
        attacker->GetTransform().SetPosition({-3, -1, 5});
        event.Execute(attacker, graphic, {-4, -2}, defender, defender->GetComponent<SkeletonGraphic>(), {4, 4}, centre,
                      reversed, [&] { ++callbacks; });
    }

    Ref<SceneObject> attacker = Hero("SkeletonGraphic"), defender = Hero("SkeletonGraphic");
    Ref<SkeletonGraphic> graphic = attacker->GetComponent<SkeletonGraphic>();
    Ref<Transform> view = SceneObject::Create("View")->GetTransform();
    Ref<Transform> centre = SceneObject::Create("Centre", view)->GetTransform();
    int callbacks = 0;
};

TEST_F(PlaybackThread, ActorsReachEachKindOfTarget) {
    struct Case {
        int type;
        float x, mirroredX, y;
    };
    // Targets are measured from the defender (3, 2) or the centre (0.5, 1): type 1 stops 0.565
    // before the defender, 5 lies 0.285 beyond the centre, 7 lies 1.54 before it. Mirroring flips
    // that distance, as 3 - 0.565 becomes 3 + 0.565. Type 4 goes to the (-4, -2) passed in, 3 and
    // 11 stay put, and z remains 5.
    for (const Case& c : {Case{1, 2.435f, 3.565f, 2},
                          {2, 0.5f, 0.5f, 1},
                          {3, -3, -3, -1},
                          {4, -4, -4, -2},
                          {5, 0.785f, 0.215f, 2},
                          {6, 0.785f, 0.215f, 1.71f},
                          {7, -1.04f, 2.04f, 1},
                          {8, 0.215f, 0.785f, 1},
                          {9, 2.435f, 3.565f, 2},
                          {10, 2.435f, 3.565f, 1},
                          {11, -3, -3, -1}}) {
        ActorAniEvent event;
        event.moveTargetType = c.type;
        event.limitLine = 3;
        for (const bool reversed : {false, true}) {
            Play(event, reversed);
            EXPECT_THAT(attacker->GetTransform().Position(), Near(Vector3(reversed ? c.mirroredX : c.x, c.y, 5)))
                << c.type;
        }
    }
}

TEST_F(PlaybackThread, AMoveFollowsItsCurvesAndOutlivesItsEvent) {
    graphic->GetSkeleton().State().SetAnimation(0, "run", true);
    {
        ActorAniEvent event;
        event.moveTargetType = 2;
        event.moveTime = 1;
        event.posToY = 10;
        // The curve reaches 1 only at time 2, so at the move's end it gives 0.5 and x stops half
        // way from -3 to 0.5, at -1.25. The y offset makes 1 + 10 = 11.
        event.curePosX = BAEvent_AniCure::New(Curve::Linear(0, 0, 2, 1));
        Play(event);
        event.actorType = 3;
        Play(event);
    }
    // The two plays together call back once before any time passes, and the second must not stop
    // the first one's move.
    EXPECT_EQ(callbacks, 1);
    // The event is gone by now and the move runs on without it; run gives way to Idle once it
    // ends.
    StepSeconds(0.5);
    EXPECT_NEAR(attacker->GetTransform().Position().y, 5, 0.5);
    EXPECT_EQ(Playing(graphic->GetSkeleton()), "run");
    StepSeconds(0.6);
    EXPECT_THAT(attacker->GetTransform().Position(), Near(Vector3(-1.25f, 11, 5)));
    EXPECT_EQ(Playing(graphic->GetSkeleton()), "Idle");
}

TEST_F(PlaybackThread, ClipsAreHookedStretchedAndFollowedByIdle) {
    const Skeleton& skeleton = graphic->GetSkeleton();
    ActorAniEvent event;
    event.clipName = "hit";
    Play(event);
    StepSeconds(0.1);
    // The rig has no clip called hit; the name leads to Damage, which has no length and is held
    // briefly before Idle.
    EXPECT_EQ(Playing(skeleton), "Damage");
    StepSeconds(0.1);
    EXPECT_EQ(Playing(skeleton), "Idle");

    event.clipName = "Walk";
    event.isPlayByTime = true;
    event.playTime = 0.5f;
    Play(event);
    // Execute writes the name it resolved back into the event. The clip lasts 1 second and has 0.5
    // to play in, hence the scale of 2, which lasts until Idle.
    EXPECT_EQ(event.clipName, "run");
    EXPECT_EQ(skeleton.State().TimeScale(), 2);
    StepSeconds(0.55);
    EXPECT_EQ(Playing(skeleton), "Idle");
    EXPECT_EQ(skeleton.State().TimeScale(), 1);
}

TEST_F(PlaybackThread, EffectsReachTheEndOfEachOrbit) {
    // The index is the orbit type. Adding 10 to the defender's x gives 13, to the view's 17, to
    // the centre's 10.5; 5 and 6 end 1.54 to either side of that, 9 counts from the origin and 0
    // does not move.
    const Vector2 ends[] = {{0, 0},      {13, 2},    {13, 2}, {17, 8}, {10.5f, 1},
                            {12.04f, 1}, {8.96f, 1}, {17, 8}, {13, 2}, {10, 0}};
    for (int orbit = 0; orbit < std::ssize(ends); ++orbit) {
        PlayEffectEvent event;
        event.moveOrbitType = orbit;
        event.posToX = 10;
        const auto effect = SceneObject::Create("Effect");
        event.Execute(centre, view, effect, effect, defender->GetTransform(), centre, false);
        EXPECT_THAT(Vector2(effect->GetTransform().Position()), Near(ends[orbit])) << orbit;
    }
}

TEST_F(PlaybackThread, APauseHoldsParticlesTimersAndSound) {
    const auto effect =
        Spawn(R"({"name": "Effect", "components": [{"type": "ParticleSystem", "playOnAwake": false, "rate": 100},
        {"type": "GDestroy", "lifetime": 0.5}, {"type": "AudioSource"}]})");
    PlayEffectEvent event;
    AudioEvent sound;
    event.Execute(centre, {}, effect, effect, {}, {}, false);
    sound.Execute(effect->GetComponent<AudioSource>());
    event.Pause();
    sound.Pause();
    StepSeconds(1);
    // One second in pause exceeds the lifetime of 0.5, yet the effect is still there, and a pitch
    // of 0 holds the sound.
    EXPECT_TRUE(effect->GetComponent<ParticleSystem>()->Particles().empty());
    EXPECT_EQ(effect->GetComponent<AudioSource>()->Pitch(), 0);
    event.Resume();
    StepSeconds(0.4);
    EXPECT_FALSE(effect->GetComponent<ParticleSystem>()->Particles().empty());
    StepSeconds(0.2);
    // 0.4 + 0.2 unpaused seconds pass the lifetime, and the calls below must cope with objects
    // that are gone.
    EXPECT_FALSE(effect);
    event.Pause();
    sound.Resume();
}

TEST_F(PlaybackThread, AFlippedTimelineSkillMovesHitsSlowsAndStops) {
    data.Write("a.skeleton", R"({"bones": [{"name": "arm", "position": [100, 0], "rotation": 30}],
        "animations": [{"name": "idle"}, {"name": "cut", "duration": 0.5}]})");
    data.Write("a.timeline", R"({"tracks": [
        {"name": "Actor", "clips": [{"duration": 1, "asset": {"type": "SpineAnimationAsset", "_animationName": "cut"}}]},
        {"name": "Move", "clips": [{"duration": 0.5, "asset": {"type": "TransformAsset", "_start": "a", "_end": "b"}},
                                   {"start": 1, "asset": {"type": "TransformAsset", "_start": "b", "_end": "a"}}]},
        {"name": "Cues", "clips": [{"start": 0.5, "duration": 0.25, "asset": {"type": "PlaySpeedAsset", "_timeScale": 0.5}},
                                   {"start": 0.5, "asset": {"type": "HitEventAsset"}}]}]})");
    const auto show = Spawn(R"({"name": "Show", "components": [
        {"type": "SkillActionController", "playOnAwake": false, "_isFlipped": true, "_actor": "Actor", "_boneFollowers": ["Glow"]}],
      "children": [
        {"name": "Timeline", "components": [{"type": "Director", "timeline": "a.timeline",
            "bindings": {"Actor": "Actor", "Move": "Actor", "Cues": "/"}, "references": {"a": "Pointers", "b": "Reach"}}]},
        {"name": "Pointers", "children": [{"name": "TargetPointer", "children": [{"name": "Reach", "transform": {"localPosition": [-1, 0, 0]}}]}]},
        {"name": "Actor", "components": [{"type": "SkeletonAnimation", "skeleton": {"data": "a.skeleton"}}]},
        {"name": "Glow", "components": [{"type": "SpineBoneFollower", "jointBoneName": "arm"}]}]})");
    SkillActionController& controller = *show->GetComponent<SkillActionController>();
    const auto target = Hero("SkeletonAnimation")->GetComponent<SkeletonAnimation>();
    target->GetSkeleton().SetManualStepping(true);  // Its hit is a single pose, gone with the next advance.
    controller._targets = {target};
    controller._targetPointer = defender->GetTransform();
    controller.stoppedEvent.Subscribe([&](Director&) { ++callbacks; });
    const Transform& actor = controller._actor->GetTransform();
    StepSeconds(0.5);
    EXPECT_THAT(actor.Position(), Near(Vector3(0)));

    controller.PlayTimeline();
    // One step lands on 0.5, where the first move ends and both cues start.
    Step(1, 0.5);
    // Reach sits at -1 from the pointer; flipped, that becomes 1 to the right of the defender, 3 +
    // 1. The half speed already counts for this step, so the clip stands at 0.25.
    EXPECT_THAT(actor.Position(), Near(Vector3(4, 2, 0)));
    EXPECT_NEAR(controller._actor->GetSkeleton().State().Current(0)->time, 0.25, 1e-4);
    EXPECT_EQ(Playing(target->GetSkeleton()), "Damage");
    EXPECT_EQ(target->GetSkeleton().TimeScale(), 0.5f);
    target->GetSkeleton().SetManualStepping(false);
    StepSeconds(0.65);
    // The slow stretch from 0.5 to 0.75 takes 0.5 real seconds, so after 0.65 the timeline is only
    // at 0.9; at full speed it would have passed its end at 1.
    EXPECT_TRUE(controller.IsPlayingTimeline());
    // The arm's 100 skeleton units make 1 world unit beside the actor at (4, 2).
    EXPECT_THAT(FindObject("Glow")->GetTransform().Position(), Near(Vector3(5, 2, 0)));
    EXPECT_NEAR(FindObject("Glow")->GetTransform().EulerAngles().z, 120, 0.01);

    StepSeconds(0.2);
    EXPECT_FALSE(controller.IsPlayingTimeline());
    EXPECT_EQ(callbacks, 1);
    // The clip without length at time 1 leads back to the starting place.
    EXPECT_THAT(actor.Position(), Near(Vector3(0)));
    EXPECT_EQ(Playing(controller._actor->GetSkeleton()), "idle");
    EXPECT_FALSE(controller._actor->GetSkeleton().ManualStepping());
    EXPECT_EQ(Playing(target->GetSkeleton()), "Idle");
}

}  // namespace

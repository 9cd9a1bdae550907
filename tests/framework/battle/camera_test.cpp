/*
 * Plays a CameraEffectEvent against a mask, a camera and a callback, and steps the clock to see
 * what each kind does and leaves behind. Play runs the event and its callback stores the reported
 * focus in mode, progress and offset; Seen turns the camera's tilt into a measurable shift. The
 * eType field selects the effect: 2 shakes the camera, 3 reports a focus, and the default shows
 * the mask.
 */
#include "framework/battle/events/camera_effect_event.h"
#include "support/near.h"
#include "support/world.h"

using namespace Engine;
using namespace Kavel;
using namespace Kavel::BattleSkill;
using Testing::Near;

namespace {

class CameraEffect : public Testing::World {
protected:
    CameraEffect() { Step(); }

    void Play(bool reversed = false, int defenderPos = 5) {
        event.Execute(reversed, false, 2, defenderPos, mask, camera,
                      [this](BattleCameraFocusMode m, float p, Vector2 o) {
                          mode = m;
                          progress = p;
                          offset = o;
                      });
    }
    /// Where a point 1000 units ahead lies in the view: 17.45 units to a degree.
    Vector2 Seen() const { return TransformPoint(camera->WorldToCameraMatrix(), {0, 0, 1000}); }

    CameraEffectEvent event;
    Ref<SceneObject> mask = SceneObject::Create("Mask", SceneObject::Create("Stage")->GetTransform());
    Ref<Camera> camera = Make<Camera>();
    BattleCameraFocusMode mode{};
    float progress = -1;
    Vector2 offset{0};
};

TEST_F(CameraEffect, APausedMaskPlaysTheRestOfItsTime) {
    event.Pause();
    event.Resume();
    Play();
    StepSeconds(0.4);
    event.Pause();
    StepSeconds(2);
    event.Resume();
    StepSeconds(0.5);
    // Only unpaused time counts: 0.4 + 0.5 leaves the mask up, and 0.15 more ends it, whatever the
    // 2 seconds in pause.
    EXPECT_TRUE(mask->ActiveSelf());
    StepSeconds(0.15);
    EXPECT_FALSE(mask->ActiveSelf());

    event.duration = 0;
    Play();
    EXPECT_FALSE(mask->ActiveSelf());
    event.duration = 1;
    Play();
    // Pausing, resuming and running out must all cope with a mask that is gone.
    DestroyImmediate(mask);
    event.Pause();
    event.Resume();
    StepSeconds(1.1);
}

TEST_F(CameraEffect, FocusModesFollowTheFormationAndTheMirror) {
    using enum BattleCameraFocusMode;
    struct Case {
        int type, defender;
        BattleCameraFocusMode normal, mirrored;
    };
    event.eType = 3;
    event.duration = 0.1f;
    event.focus_offsetX = 3;
    // For type 1 the defender's place picks the row: 3 front, 7 middle, 8 back, and 11 none.
    // Mirroring swaps left and right.
    for (const Case& c : {Case{1, 3, RightFront, LeftFront},
                          {1, 7, Right, Left},
                          {1, 8, RightBack, LeftBack},
                          {1, 11, None, None},
                          {2, 1, Right, Left},
                          {3, 9, LeftFront, RightFront},
                          {4, 1, Left, Right},
                          {5, 1, Centre, Centre},
                          {0, 1, None, None}}) {
        for (const bool reversed : {false, true}) {
            event.focus_type = c.type;
            // Reset, so that a 1 left from the previous round cannot pass for this one's progress.
            progress = -1;
            Play(reversed, c.defender);
            StepSeconds(0.15);
            EXPECT_EQ(mode, reversed ? c.mirrored : c.normal) << c.type;
            EXPECT_EQ(progress, 1);
            // Type 0 reports no offset, whereas place 11 gives None but keeps its 3.
            EXPECT_EQ(offset.x, c.type == 0 ? 0 : reversed ? -3 : 3);
        }
    }
}

TEST_F(CameraEffect, ASwingGoesOutAndBackAndCanBeHeldOrMirrored) {
    event.eType = 2;
    event.shake_speed = 4;
    event.shake_volumeXY_x = 200;
    event.shake_volumeXY_y = 0;
    Play(true);
    for (const float out : {0.5f, 1.f, 0.5f, 0.f, 0.5f, 1.f, 0.5f, 0.f}) {
        // A leg lasts a quarter second, so an eighth is half way out. The tiny excess keeps the
        // summed steps from falling short of a turn.
        Step(1, 0.1250001);
        EXPECT_NEAR(Seen().x, -17.45 * out, 0.01);
        event.Pause();
        Step(3);
        event.Resume();
    }
    Step();
    EXPECT_FALSE(camera->GetComponent<Shake>()->IsPlay());

    event.ignoreReversed = true;
    Play(true);
    Step(1, 0.25);
    EXPECT_NEAR(Seen().x, 17.45, 0.01);
}

TEST_F(CameraEffect, CirclesAndRandomShakesComeToRest) {
    event.eType = 2;
    event.duration = 0.5f;
    event.shake_speed = 4;
    event.shake_volumeRotate = event.shake_amountMin = event.shake_amountMax = 20;
    for (const int shakeMode : {2, 3}) {
        event.shake_mode = shakeMode;
        Play();
        StepSeconds(0.4);
        // 200 gave one degree, so 20 gives a tenth: 1.745 units. Mode 3 must sit at that distance,
        // mode 2 within it.
        EXPECT_GT(Length(Seen()), shakeMode == 3 ? 1.74 : 0);
        EXPECT_LT(Length(Seen()), 1.75);
        StepSeconds(0.25);
        EXPECT_FALSE(camera->GetComponent<Shake>()->IsPlay());
        EXPECT_THAT(Seen(), Near(Vector2(0)));
    }
    // Both bounds lie beyond the limit of 3, so the draw is cut to 3 with its sign kept.
    EXPECT_EQ(Shake::GetRandomValue({-8, -9}, 3), -3);
}

}  // namespace

/*
 * Follows the sample's skill scene through one run: the left fighter attacks, the right one does
 * so mirrored, and a timeline plays until its object is destroyed. Log messages mark the stages,
 * and positions are compared in between.
 */
#include "engine/base/application.h"
#include "engine/scene/search.h"
#include "framework/battle/timeline/followers.h"
#include "support/boot/deployment.h"
#include "support/near.h"
#include "support/pixels/screen.h"
#include "support/world.h"

using namespace Engine;
using namespace Testing;

namespace {

using SkillScene = World;

TEST_F(SkillScene, PlaysFromBothSidesThenATimelineAndSurvivesItsDestruction) {
    const Deployment deployment(data);
    Application::Host().requestedScene = "skill";
    Deployment::StartClient();
    StepUntil([&] { return log.Has("Sample: skill"); });
    const Transform& left = FindObject("1001")->GetTransform();
    const Transform& right = FindObject("1002")->GetTransform();
    // Copied before anyone moves, while `left` and `right` go on giving the current positions.
    const Vector3 leftHome = left.Position(), rightHome = right.Position();

    StepSeconds(1);
    EXPECT_THAT(left.Position(), Near(rightHome - Vector3(0.565f, 0, 0)));
    StepUntil([&] { return log.Has("Sample: skill mirrored"); });
    EXPECT_THAT(left.Position(), Near(leftHome));
    StepSeconds(1.9);  // It would be home again, but for the pause.
    EXPECT_THAT(right.Position(), Near(leftHome + Vector3(0.565f, 0, 0)));
    EXPECT_TRUE(FindObject("sparks"));

    StepUntil([&] { return static_cast<bool>(FindObject("One shot audio bak")); });
    EXPECT_EQ(FindObject("One shot audio bak")->GetComponent<SceneObjectFollower>()->target->Name(), "BattleCamera");
    // Destroyed in the middle of play; the second that follows would bring out errors from
    // anything still running or following a target.
    Destroy(FindObject("Skill"));
    StepSeconds(1);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace

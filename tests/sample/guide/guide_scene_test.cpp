/*
 * Plays the sample's guide to its end along both of its branches, and checks the mask around the
 * button that it points to. SetUp boots the client into the guide, each test taps an object, and
 * LastLine steps on until the guide has finished.
 */
#include "engine/base/application.h"
#include "engine/scene/search.h"
#include "engine/ui/visuals/text.h"
#include "support/boot/deployment.h"
#include "support/pixels/screen.h"
#include "support/pointer.h"
#include "support/world.h"

using namespace Engine;
using namespace Testing;

namespace {

class GuideScene : public World {
protected:
    void SetUp() override {
        Application::Host().requestedScene = "guide";
        Deployment::StartClient();
        StepUntil([&] { return log.Has("Sample: showing guide"); });
        StepSeconds(0.5);
    }

    /// Runs the guide to its end, and gives its last line.
    std::string LastLine() {
        // Found before the guide ends, since FindObject sees active objects only.
        const Ref<Text> line = FindObject("Line")->GetComponent<Text>();
        StepUntil([&] { return log.Has("Sample: finished first_upgrade"); });
        EXPECT_THAT(log.Errors(), testing::IsEmpty());
        return line->GetText();
    }

    Deployment deployment{data};
};

TEST_F(GuideScene, TheMaskSparesTheButtonAndATapOnItIsPraised) {
    const Ref<SceneObject> button = FindObject("Upgrade");
    const Vector2Int centre(ScreenCenter(button));
    const auto shot = Screen().Capture();
    // The card is (35, 44, 66) inside the window and (13, 16, 25) under the mask, a little over a
    // third as bright, so the window's edge lies between 180 and 240 pixels left of the centre.
    EXPECT_THAT(shot.At(centre.x - 140, centre.y), IsColor(0x33, 0x43, 0x6B));
    EXPECT_THAT(shot.At(centre.x - 180, centre.y), IsColor(0x23, 0x2C, 0x42));  // The card, inside the window.
    EXPECT_THAT(shot.At(centre.x - 240, centre.y), IsColor(13, 16, 25));        // The card, under the mask.

    Tap(button);
    EXPECT_THAT(LastLine(), testing::StartsWith("做得好"));
}

TEST_F(GuideScene, TheGuideWaitsForATapAndOneElsewhereTakesTheOtherBranch) {
    StepSeconds(15);
    EXPECT_FALSE(log.Has("Sample: finished"));
    Tap(FindObject("Portrait"));
    EXPECT_THAT(LastLine(), testing::StartsWith("没关系"));
}

}  // namespace

/*
 * Starts the sample game three times in one process, restarting it through its own button, and
 * checks that each start reaches the home screen and that the last restart adds no live objects.
 */
#include "engine/content/packages.h"
#include "engine/scene/search.h"
#include "engine/ui/visuals/image.h"
#include "engine/ui/visuals/text.h"
#include "support/boot/deployment.h"
#include "support/pointer.h"
#include "support/world.h"

namespace {

using namespace Engine;
using SampleGame = Testing::World;

TEST_F(SampleGame, ReachesItsHomeScreenAndRestartsWithoutLeavingAnythingOver) {
    const Testing::Deployment deployment(data);
    deployment.StartClient();
    std::vector<std::size_t> liveObjects;
    for (int start = 1; start <= 3; ++start) {
        StepUntil([&] { return log.Count("TCP says") == start && !FindObject("LoadingScreen"); });
        // The portrait is waited for separately, since its picture may come after the screen.
        StepUntil([] { return FindObject("Portrait")->GetComponent<Image>()->GetSprite()->Name() == "knight"; });
        Step(2);
        EXPECT_EQ(FindObject("Name")->GetComponent<Text>()->GetText(), "晨曦骑士 Aldric");
        EXPECT_EQ(Packages::Find("inner")->HandleCount("Assets/DynamicRes/Inner/Prefabs/Splashes/Splash.prefab"), 0);
        liveObjects.push_back(Object::LiveCount());
        if (start < 3) Testing::Tap(FindObject("Restart"));
    }
    // The first start is left out of the comparison, because it may create objects that stay for
    // the whole process.
    EXPECT_EQ(liveObjects[1], liveObjects[2]);
    EXPECT_EQ(log.Count("Loading.PlayVideoClip 0"), 3);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace

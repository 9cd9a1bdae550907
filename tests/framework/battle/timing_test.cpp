/*
 * Advances a test world's clock and checks when timed components switch their object, a child or
 * another component on and off. The steps stop just before and just after a due moment, which
 * brackets it without needing exact frame times. A restart or second round then shows that no
 * earlier time or state is carried over.
 */
#include "framework/battle/timing/delays.h"
#include "support/world.h"

using namespace Engine;

namespace {

using Timing = Testing::World;

TEST_F(Timing, ADelayLeavesOutAPauseAndFollowsTheScale) {
    const auto delay = Make<GDelay>();
    StepSeconds(0.5);
    delay->ChangeGameTimeScale(0);
    StepSeconds(3);
    delay->ChangeGameTimeScale(2);
    // Scaled time is now 0.5 + 3 * 0 + 0.2 * 2 = 0.9, and the next 0.1 makes it 1.1, so the delay
    // falls due in between.
    StepSeconds(0.2);
    EXPECT_FALSE(delay->Owner().ActiveSelf());
    StepSeconds(0.1);
    EXPECT_TRUE(delay->Owner().ActiveSelf());
    delay->Start();
    // The doubled scale must not outlast Start, or these 0.9 seconds would count as 1.8.
    StepSeconds(0.9);
    EXPECT_FALSE(delay->Owner().ActiveSelf());
}

TEST_F(Timing, AScaleChangeAfterTheDelayDoesNotSkipTheNextOne) {
    const auto delay = Make<GDelayActive>();
    for (int round = 0; round < 2; ++round) {
        StepSeconds(0.9);
        EXPECT_FALSE(delay->Owner().ActiveSelf());
        StepSeconds(0.2);
        EXPECT_TRUE(delay->Owner().ActiveSelf());
        delay->ChangeGameTimeScale(1);
        delay->Owner().SetActive(false);
        delay->Owner().SetActive(true);
    }
}

TEST_F(Timing, SchedulesRunAnewAfterEachEnable) {
    const auto effect = Spawn(R"({"name": "Effect", "components": [
        {"type": "GActiveObjs", "infos": [{"obj": "Part", "time": 0.2}, {}]},
        {"type": "GActiveComs", "infos": [{}, {"com": "Lamp:Camera", "time": 0.4}]},
        {"type": "GDisActiveComs", "infos": [{"com": "Lamp:Camera", "time": 0.6}]},
        {"type": "GHide", "time": 0.8}],
      "children": [{"name": "Part"}, {"name": "Lamp", "components": [{"type": "Camera"}]}]})");
    const SceneObject& part = effect->GetTransform().Child(0).Owner();
    const Component& lamp = *effect->GetTransform().Child(1).Owner().Components().back();
    for (int round = 0; round < 2; ++round) {
        std::string seen;
        // The sums are 0.1, 0.3, 0.5, 0.7 and 0.9, around the due times 0.2 to 0.8. P stays in the
        // last group because ActiveSelf ignores the hidden parent.
        for (const double seconds : {0.1, 0.2, 0.2, 0.2, 0.2}) {
            StepSeconds(seconds);
            seen += {effect->ActiveSelf() ? 'E' : '-', part.ActiveSelf() ? 'P' : '-', lamp.Enabled() ? 'L' : '-', ' '};
        }
        EXPECT_EQ(seen, "E-- EP- EPL EP- -P- ");
        effect->SetActive(true);
    }
}

}  // namespace

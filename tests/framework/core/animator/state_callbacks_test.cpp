/*
 * Runs a two-state animator once per behaviour and compares which parameters are true in the first
 * state and after leaving it. The state machine is written to a data file, the hero that names it
 * is spawned, and two frames are stepped: one inside "attack", one that moves on to "rest".
 */
#include "engine/animation/clips/animator.h"
#include "support/world.h"

namespace {

using namespace Engine;
using StateCallbacks = Testing::World;

TEST_F(StateCallbacks, SetParametersWhenTheirStateIsEnteredAndLeft) {
    // Before the behaviour acts, "attack" and "a" are true. As "b" is in both lists and ends up
    // true, the false list has to be applied before the true one. A null list changes nothing.
    const struct {
        const char* behaviour;
        const char* trueInside;
        const char* trueAfter;
    } cases[] = {
        {R"("StateEnterCallBack", "falseParameter": ["a", "b"], "trueParameter": ["b"])", "attack b ", "attack b "},
        {R"("StateEnterLoop", "falseParameter": ["a", "b"], "trueParameter": ["b"])", "attack b ", "b "},
        {R"("StateExitCallBack", "falseParameter": ["a", "b"], "trueParameter": ["b"])", "attack a ", "attack b "},
        {R"("StateEnterCallBack", "falseParameter": null, "trueParameter": ["b"])", "attack a b ", "attack a b "},
        {R"("StateEnterOnce")", "a ", "idle a "},
    };
    for (const auto& [behaviour, trueInside, trueAfter] : cases) {
        data.Write("hero.states", std::string(R"({"parameters": {"attack": true, "idle": false, "a": true, "b": false},
            "states": [{"name": "attack", "transitions": [{"to": "rest"}], "behaviours": [{"type": )") +
                                      behaviour + R"(}]}, {"name": "rest"}]})");
        const auto hero =
            Spawn(R"({"name": "Hero", "components": [{"type": "Animator", "stateMachine": "hero.states"}]})");
        // Steps before it reads, so the first call reports the entered state and the second the
        // state after the transition.
        const auto trueAfterAFrame = [&] {
            Step();
            std::string names;
            for (const std::string name : {"attack", "idle", "a", "b"}) {
                if (hero->GetComponent<Animator>()->GetBool(name)) names += name + " ";
            }
            return names;
        };
        EXPECT_EQ(trueAfterAFrame(), trueInside) << behaviour;
        EXPECT_EQ(trueAfterAFrame(), trueAfter) << behaviour;
        // The next case rewrites the same file, so this hero is removed and a frame passes first.
        Destroy(hero);
        Step();
    }
}

}  // namespace

/*
 * Runs clips and state machines from small JSON files and checks the values they set on spawned
 * objects. A track names a field, if need be with a component and the path of a child, and its
 * curve gives the value for the time reached by Step. An animator plays the clip of its current
 * state and changes state on parameters and exit times. Faulty files must fail with a message that
 * names the file and the place.
 */
#include "engine/animation/clips/animation.h"
#include "engine/animation/clips/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/resources.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/visuals/image.h"
#include "support/world.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using ClipTest = Testing::World;

TEST_F(ClipTest, DrivesTransformsColoursAndActivityAndStopsOnItsLastKeys) {
    // The track for "Missing" has no target and must not disturb the others; a plain number such
    // as 30 is a constant curve, and "step" holds active at 1 right up to the next key.
    data.Write("pop.anim", R"({"tracks": [
        {"component": "RectTransform", "field": "anchoredPosition.y", "curve": [[0, 10], [1, 50]]},
        {"component": "Transform", "field": "localScale", "curve": [[0, 1], [1, 3]]},
        {"path": "Icon", "component": "Transform", "field": "localRotation.x", "curve": [[0, 0], [1, 240]]},
        {"path": "Icon", "component": "Transform", "field": "localRotation.z", "curve": 30},
        {"path": "Icon", "component": "SpriteRenderer", "field": "color.a", "curve": [[0, 1], [1, 0]]},
        {"path": "Icon", "field": "active", "curve": [[0, 1, "step"], [1, 0]]},
        {"path": "Missing", "field": "active", "curve": 1}]})");
    const auto object = Spawn(R"({"name": "Tip", "rect": {}, "components": [{"type": "Animation", "clip": "pop.anim"}],
        "children": [{"name": "Icon", "components": [{"type": "SpriteRenderer"}]}]})");
    const auto icon = object->GetComponentInChildren<SpriteRenderer>();
    // The first keys apply at once, before a frame has passed.
    EXPECT_EQ(object->GetTransform().Position(), Vector3(0, 10, 0));

    Step(2, 0.25);
    // At 0.5 s y is 30 and the scale 2, so the point (1, 1) goes to (2, 30 + 2).
    EXPECT_EQ(object->GetTransform().TransformPoint({1, 1, 0}), Vector3(2, 32, 0));
    EXPECT_EQ(icon->GetTransform().LocalRotation(), FromEuler({120, 0, 30}));
    EXPECT_EQ(icon->GetColor(), (Color{1, 1, 1, 0.5f}));
    EXPECT_TRUE(icon->Owner().ActiveSelf());

    Step(1, 5);
    EXPECT_EQ(object->GetTransform().Position().y, 50);
    EXPECT_FALSE(icon->Owner().ActiveSelf());
    EXPECT_FALSE(object->GetComponent<Animation>()->IsPlaying());

    object->GetComponent<Animation>()->Play();
    // Playing has started from the beginning again, and the tracks of the destroyed icon must not
    // stop the rest: at 0.5 s y is 30.
    Destroy(icon->Owner());
    Step(2, 0.25);
    EXPECT_EQ(object->GetTransform().Position().y, 30);
}

TEST_F(ClipTest, RecoloursAGraphicsMeshAndFadesAGroup) {
    data.Write("fade.anim", R"({"tracks": [
        {"component": "CanvasGroup", "field": "alpha", "curve": [[0, 1], [1, 0]]},
        {"path": "Icon", "component": "Image", "field": "color.g", "curve": [[0, 1], [1, 0]]},
        {"path": "Icon", "component": "Image", "field": "color.a", "curve": [[0, 0], [1, 1]]}]})");
    const auto object = Spawn(R"({"name": "Tip", "rect": {},
        "components": [{"type": "Canvas"}, {"type": "CanvasGroup"}, {"type": "Animation", "clip": "fade.anim"}],
        "children": [{"name": "Icon", "rect": {}, "components": [{"type": "Image"}]}]})");
    Step(2, 0.1);
    EXPECT_FLOAT_EQ(object->GetComponent<CanvasGroup>()->alpha, 0.8f);
    // At 0.2 s green is 0.8 · 255 = 204 and alpha 0.2 · 255 = 51; the group's 0.8 is not
    // multiplied into the vertices.
    EXPECT_EQ(object->GetComponentInChildren<Image>()->GetMesh().vertices.at(0).color, (Color32{255, 204, 255, 51}));
}

TEST_F(ClipTest, AnAnimatorFollowsItsParametersAndExitTimes) {
    const char* move = R"({{"loop": {0}, "tracks": [
        {{"component": "Transform", "field": "localPosition.x", "curve": [[0, {1}], [1, {2}]]}}]}})";
    // The doubled braces come out of Format as single ones. Both clips climb by 4 a second, idle
    // from 0 and hit from 100, so x tells the clip and its time.
    data.Write("idle.anim", Format(move, "true", 0, 4));
    data.Write("hit.anim", Format(move, "false", 100, 104));
    data.Write("hero.states", R"({"parameters": {"hit": false, "alive": true},
        "fromAnyState": [{"to": "dead", "when": {"alive": false}}],
        "states": [{"name": "idle", "clip": "idle.anim", "transitions": [{"to": "hit", "when": {"hit": true}}]},
                   {"name": "hit", "clip": "hit.anim", "transitions": [{"to": "idle", "exitTime": 1}]},
                   {"name": "dead"}]})");
    const auto animator =
        Spawn(R"({"name": "Hero", "components": [{"type": "Animator", "stateMachine": "hero.states"}]})")
            ->GetComponent<Animator>();
    const auto x = [&] { return animator->GetTransform().Position().x; };

    Step(6, 0.25);
    // The first frame enters the state at time 0, so six frames make 1.25 s, which loops to 0.25
    // and gives x = 1. In the same way the four frames after the hit make 0.75 s and 103.
    EXPECT_EQ(x(), 1);
    animator->SetBool("hit", true);
    Step(4, 0.25);
    // Left true, it would send idle straight back to hit.
    animator->SetBool("hit", false);
    EXPECT_EQ(x(), 103);
    Step(1, 0.25);
    EXPECT_EQ(animator->CurrentState(), "idle");

    animator->SetBool("alive", false);
    animator->SetBool("flying", true);
    Step();
    EXPECT_EQ(animator->CurrentState(), "dead");
    EXPECT_TRUE(log.Has("no parameter 'flying'"));

    // Enabling again restores the first state and the parameters' defaults; with alive still
    // false, the two frames would lead back to dead.
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    Step(2);
    EXPECT_EQ(animator->CurrentState(), "idle");
}

TEST_F(ClipTest, AFaultyFileIsNamedWithThePlace) {
    const struct {
        const char* file;
        const char* content;
        const char* error;
    } cases[] = {
        {"a.anim", R"({"tracks": [{"component": "Nope", "field": "x", "curve": 1}]})", "tracks/0: There is no comp"},
        {"b.anim", R"({"tracks": [{"component": "Transform", "field": "localScale.w", "curve": 1}]})", "tracks/0: A"},
        {"c.anim", R"({"tracks": [{"component": "SpriteRenderer", "field": "sprite", "curve": 1}]})", "tracks/0: A"},
        {"d.anim", R"({"tracks": [{"field": "active"}]})", "tracks/0: The curve has no keys"},
        {"e.anim", R"({"tracks": [{"fie)", ""},
        {"a.states", R"({"states": [{"name": "a", "transitions": [{"to": "b"}]}]})", "states/a/transitions: There"},
        {"b.states", R"({"states": [{"name": "a"}], "fromAnyState": [{"to": "a", "when": {"x": true}}]})", "fromAny"},
        {"c.states", "{}", "There are no states"},
    };
    // The expected texts are beginnings that fix the place; for the JSON that breaks off, just the
    // file's name is required.
    for (const auto& [file, content, error] : cases) {
        data.Write(file, content);
        EXPECT_THAT(Testing::FailureOf([&] { Resources::Library().Load<Asset>(file); }),
                    HasSubstr(Format("{0}: {1}", file, error)));
    }
}

}  // namespace
}  // namespace Engine

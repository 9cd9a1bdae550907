/*
 * Builds components from JSON templates or directly, advances the frames by hand and reads the
 * state they leave on materials, sprites, transforms and layouts. Values given in a template are
 * there when a component starts; values set afterwards show how it reacts while running. Frame
 * lengths are chosen so that the expected positions and fill amounts can be worked out exactly.
 * Several tests also end or empty what a component depends on, such as a target, a path or a
 * duration, and check that it holds still.
 */
#include "engine/animation/skeleton/skeleton_graphic.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/resources.h"
#include "framework/effects/graphics/sprite_atlas_settings.h"
#include "framework/effects/layout/markers.h"
#include "framework/effects/layout/sub_node_auto_resize_parent.h"
#include "framework/effects/materials/custom_puppet_helper.h"
#include "framework/effects/materials/graphic_materail_switch.h"
#include "framework/effects/materials/material_color.h"
#include "framework/effects/materials/qie_bian_material.h"
#include "framework/effects/motion/animation_player.h"
#include "framework/effects/motion/far_back_group_move_helper.h"
#include "framework/effects/motion/follow_path.h"
#include "framework/effects/motion/node_look_at_camera.h"
#include "framework/effects/motion/same_time.h"
#include "framework/effects/motion/ui_follow.h"
#include "framework/effects/state/progress_bar_tween.h"
#include "framework/effects/state/scene_object_active_helper.h"
#include "framework/effects/state/switch_toggle.h"
#include "framework/effects/state/toggle_visuals.h"
#include "framework/effects/state/ui_text_loop_writer.h"
#include "screen_fixture.h"
#include "support/pointer.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace Framework::utils;
using testing::ElementsAre;

// Sprites here are compared by pointer, so two images of the same size still count as different.
class Behaviours : public ScreenFixture {
protected:
    // The height is always 1, since just the width matters to the tests that measure a sprite.
    static std::shared_ptr<Sprite> SpriteOf(int width) {
        return std::make_shared<Sprite>(std::make_shared<Texture>(width, 1));
    }

    const std::shared_ptr<Sprite> on = SpriteOf(1), off = SpriteOf(1);
};

TEST_F(Behaviours, FieldsDriveMaterials) {
    data.Write("glow.shader", "{\"properties\": {\"_Intensity\": 3, \"_Color\": \"#FFFFFF\"}}\n#fragment\n//");
    data.Write("glow.mat", R"({"shader": "glow.shader"})");
    // The three components after the graphic work on one material: the helper reads and writes its
    // intensity, the first MaterialColor paints it red, and the second names a property the shader
    // does not have.
    const auto puppet =
        AddWith<CustomPuppetHelper>(R"({'type': 'SkeletonGraphic', 'material': 'glow.mat', 'enabled': false},
        {'type': 'CustomPuppetHelper'}, {'type': 'MaterialColor', 'mat': 'glow.mat', 'color': '#FF0000'},
        {'type': 'MaterialColor', 'mat': 'glow.mat', 'colorName': '_Unknown'})");
    const auto other =
        AddWith<QieBianMaterial>("{'type': 'Image', 'material': 'glow.mat'}, {'type': 'QieBianMaterial'}");
    const auto shared = Resources::Library().Load<Material>("glow.mat");
    // The starting value is taken from the material, not from the component's own default.
    EXPECT_EQ(puppet->Value, 3);
    puppet->Value = 5;
    // The new value reaches the shared material in the frames that follow, not at the assignment.
    Step(2);
    EXPECT_EQ(shared->GetFloat("_Intensity"), 5);
    EXPECT_EQ(shared->GetColor("_Color"), (Color{1, 0, 0, 1}));
    // Writing to a property the shader lacks must not create it.
    EXPECT_EQ(shared->Find("_Unknown"), nullptr);
    EXPECT_EQ(other->mat->GetColor("_Color"), Color::White()) << "its own copy, with another shader than it knows";
    EXPECT_FALSE(other->isInit);

    const auto chooser = AddWith<GraphicMaterailSwitch>(
        "{'type': 'Image'}, {'type': 'GraphicMaterailSwitch', 'materialList': ['glow.mat']}");
    // Index 0 picks the single entry; 1 and -1 lie outside the list and leave the material as it
    // was.
    for (const int index : {0, 1, -1}) {
        chooser->SwitchTo(index);
        EXPECT_EQ(chooser->GetComponent<Image>()->GetMaterial(), shared);
    }
}

TEST_F(Behaviours, ImagesAndTextsShowTheirTogglesState) {
    // The tab begins inactive so that the sprites, which the template does not give, can be
    // assigned before its components wake. The icon and the label find the toggle by the name of
    // its object.
    const auto tab = Add(R"({'name': 'Tab', 'active': false, 'rect': {}, 'components': [{'type': 'Image'},
        {'type': 'Toggle'}, {'type': 'ToggleSpriteSetter', 'image': '.', 'IsAwakeSetting': true}], 'children': [
        {'name': 'Icon', 'rect': {}, 'components': [{'type': 'Image'}, {'type': 'ImgStatusHelper', 'toggle': 'Tab'}]},
        {'name': 'Label', 'rect': {}, 'components': [{'type': 'Text'}, {'type': 'TextStatusColorHelper', 'toggle': 'Tab',
            'NormalColor': '#000000', 'NormalSize': 10, 'SelectColor': '#FFFFFF', 'SelectSize': 30}]}]})");
    const auto setter = tab->GetComponent<ToggleSpriteSetter>();
    const auto icon = tab->GetComponentInChildren<ImgStatusHelper>();
    setter->SelectedSprite = icon->SelectImg = on;
    setter->UnselectedSprite = icon->NormalImg = off;
    // Gathers all that the toggle drives into one tuple, so that a single comparison catches an
    // image or text that did not follow.
    const auto shown = [] {
        return std::tuple(On<Image>("Tab")->GetSprite(), On<Image>("Icon")->GetSprite(), On<Text>("Label")->FontSize(),
                          On<Text>("Label")->GetColor());
    };
    tab->SetActive(true);
    Step();
    EXPECT_EQ(shown(), std::tuple(off, off, 10, Color::Black()));
    Tap(tab);
    EXPECT_EQ(shown(), std::tuple(on, on, 30, Color::White()));
}

TEST_F(Behaviours, ASwitchSlidesAndChangesItsSpriteAtTheEnd) {
    const auto toggle =
        AddWith<SwitchToggle>(R"({'type': 'Image'}, {'type': 'SwitchToggle', 'AnimDuring': 0.5, 'Thumb': '.',
        'FillImg': '.', 'SwitchSpriteImg': '.', 'ThumbClosePos': [-20, 0, 0], 'ThumbOpenPos': [60, 0, 0]})");
    toggle->SelectedSprite = on;
    toggle->NormalSprite = off;
    // Each call advances one frame of the given length. The lengths are sums of powers of two, so
    // the float results can be compared exactly.
    const auto after = [&](double seconds) {
        Step(1, seconds);
        return std::tuple(toggle->Thumb->AnchoredPosition().x, toggle->FillImg->FillAmount(),
                          toggle->FillImg->GetSprite());
    };
    toggle->OnChangeToggle(true);
    // Half of the 0.5 seconds has passed: the thumb is at -20 + 80 / 2 = 20 and the fill at 0.5.
    // The sprite is still unset, because it changes when the slide ends.
    EXPECT_EQ(after(0.25), std::tuple(20.f, 0.5f, nullptr));
    EXPECT_EQ(after(0.25), std::tuple(60.f, 1.f, on));
    toggle->OnChangeToggle(false);
    // A quarter of the way back: 60 - 80 / 4 = 40, with the fill down to 0.75.
    EXPECT_EQ(after(0.125), std::tuple(40.f, 0.75f, on));
    // With a duration of zero the slide under way ends in the next frame, and its share of time
    // must not be found by dividing by that zero.
    toggle->AnimDuring = 0;
    EXPECT_EQ(after(0.125), std::tuple(-20.f, 0.f, off));
}

TEST_F(Behaviours, AProgressBarFillsByTheFrameUpToItsTarget) {
    const auto slider =
        AddWith<Slider>("{'type': 'Slider', 'value': 1}, {'type': 'ProgressBarTween', 'TargetFillAmount': 0.8}");
    // The bar begins again from empty although the slider stood at 1. These 51 frames last 0.051
    // seconds and still fill half of it, about 0.01 a frame, so the speed depends on the number of
    // frames and not on time.
    Step(51, 0.001);
    EXPECT_NEAR(slider->Value(), 0.5, 1e-4);
    Step(50);
    // Another 50 frames at that rate would reach 1, so the fill has to stop at the target.
    EXPECT_EQ(slider->Value(), 0.8f);
}

TEST_F(Behaviours, GroupsShowWithOrAgainstAFlag) {
    const auto helper = Make<SceneObjectActiveHelper>();
    // The null entry must be skipped without keeping the objects after it from being switched.
    helper->JointList = {nullptr, SceneObject::Create("Joint")};
    helper->MutexList = {SceneObject::Create("Mutex")};
    // The flag goes both ways, so that objects which are active when created cannot pass by doing
    // nothing.
    for (const bool flag : {true, false, true}) {
        helper->SetSyncShowOrHide(flag);
        helper->SetAsyncShowOrHide(flag);
        EXPECT_EQ(helper->JointList[1]->ActiveSelf(), flag);
        EXPECT_NE(helper->MutexList[0]->ActiveSelf(), flag);
    }
}

TEST_F(Behaviours, TheLoopWriterCountsFromMinToMaxInOrder) {
    const auto writer =
        AddWith<UITextLoopWriter>("{'type': 'Text'}, {'type': 'UITextLoopWriter', 'startText': 'a', 'duration': 0.15}");
    const auto watch = [&] {
        writer->Play();
        Step();
        std::string seen;
        // Reads first and steps afterwards. Two frames of 0.1 seconds pass the duration of 0.15
        // once, so each reading shows one dot more; time left over from a tick is not carried into
        // the next.
        for (int i = 0; i < 5; ++i, Step(2, 0.1)) seen += writer->text->GetText();
        return seen;
    };
    // The dots run from none to three and begin again: a, a., a.., a... and a.
    EXPECT_EQ(watch(), "aa.a..a...a");
    writer->min = 1;
    Time::SetScale(0);
    // With time stopped the text stays at its new minimum of one dot.
    EXPECT_EQ(watch(), "a.a.a.a.a.");
    writer->ignoreTimeScale = true;
    EXPECT_EQ(watch(), "a.a..a...a.a..");
}

// The animators take their phase from the shared clock and not from their own start, which keeps
// objects made at different moments in step.
TEST_F(Behaviours, ClockAnimatorsAreInPhaseWheneverTheyWereMade) {
    const auto early = AddWith<Transform>("{'type': 'PositionSameTime', 'duration': 2, 'to': [8, 0, 0]}");
    const auto swing = AddWith<Transform>("{'type': 'RotateFromToSameTime', 'duration': 2, 'to': [0, 0, 80]}");
    const auto spin = AddWith<Transform>("{'type': 'RotateSameTime', 'duration': 2}");
    // A duration of zero has no phase to work out, so this one must stay at the origin and not
    // even jump to its start value.
    const auto still = AddWith<Transform>("{'type': 'PositionSameTime', 'duration': 0, 'from': [5, 5, 5]}");
    Step(1, 0.25);
    // Made a quarter of a second after the others, yet expected at the same place in each later
    // frame.
    const auto late =
        AddWith<Transform>("{'type': 'PositionSameTime', 'duration': 2, 'to': [8, 0, 0], 'isWorld': true}");
    // Eight units in 2 seconds are 1 unit per step of 0.25. The way there and back takes 16 steps,
    // and the swing covers 10 degrees in each of them.
    for (const int x : {2, 3, 4, 5, 6, 7, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1}) {
        Step(1, 0.25);
        EXPECT_THAT(early->LocalPosition(), Near(Vector3(x, 0, 0)));
        EXPECT_THAT(late->Position(), Near(Vector3(x, 0, 0)));
        EXPECT_THAT(swing->LocalEulerAngles(), Near(Vector3(0, 0, 10 * x)));
    }
    Step(2, 0.25);
    // The clock stands at 4.75 seconds: 4.75 / 2 turns are 855 degrees, which leaves 135 after two
    // full turns.
    EXPECT_THAT(spin->LocalEulerAngles(), Near(Vector3(0, 135, 0)));
    EXPECT_EQ(still->LocalPosition(), Vector3(0));
}

TEST_F(Behaviours, FollowersKeepUpWithTheirTargetWhileItLives) {
    const auto target = SceneObject::Create("Target");
    const auto follower = Make<UIFollow>();
    const auto watcher = Make<NodeLookAtCamera>();
    watcher->cameraTransform = target->GetTransform();
    follower->GetTransform().SetPosition({0, 0, 7});
    follower->StartFollow(target, {1, 2});
    // A null target is ignored and does not replace the running one or its offset.
    follower->StartFollow(nullptr, {9, 9});
    target->GetTransform().SetPosition({30, 0, 40});
    Step();
    // Both followers lose their target here and have to keep the last result through the next
    // frame.
    DestroyImmediate(target);
    Step();
    // The offset is added in x and y, 30 + 1 and 0 + 2, while the follower keeps its own depth of
    // 7.
    EXPECT_EQ(follower->GetTransform().Position(), Vector3(31, 2, 7));
    // From the origin, (30, 0, 40) is 50 away, so the forward direction is (0.6, 0, 0.8).
    EXPECT_THAT(watcher->GetTransform().TransformPoint({0, 0, 1}), Near(Vector3(0.6, 0, 0.8)));
}

TEST_F(Behaviours, TheFarBackgroundShiftsAsTheActorWalksAMapThatHasAWidth) {
    const auto helper = Make<FarBackGroupMoveHelper>();
    const auto map = Make<SpriteRenderer>();
    helper->map = map->Owner();
    helper->actor = SceneObject::Create("Actor");
    helper->Owner().AddComponent<SpriteRenderer>()->SetSprite(SpriteOf(500));
    helper->GetTransform().SetLocalScale(Vector3(2));
    helper->GetTransform().SetLocalPosition({9, 1, 2});
    const auto walkTo = [&](float x) {
        helper->actor->GetTransform().SetPosition({x, 0, 0});
        Step();
        return helper->GetTransform().LocalPosition();
    };
    // The map has no sprite yet and so no width to measure; walking must leave the background
    // where it was put.
    helper->SetStart();
    EXPECT_EQ(walkTo(4), Vector3(9, 1, 2));

    map->SetSprite(SpriteOf(2000));
    // SetStart has to run again after the map's sprite changes, because the widths it measures are
    // what the shift is based on.
    helper->SetStart();
    EXPECT_THAT(walkTo(4), Near(Vector3(2, 1, 2)));
    EXPECT_THAT(walkTo(10), Near(Vector3(1.5, 1, 2)));
    EXPECT_THAT(walkTo(19), Near(Vector3(3, 1, 2)));

    map->SetSprite(SpriteOf(720));
    helper->SetStart();
    // Read after SetStart, so the check asks just whether walking moves the background. With map
    // and screen equally wide there is no distance to spread a shift over, and dividing by it
    // would fail.
    const Vector3 start = helper->GetTransform().LocalPosition();
    EXPECT_EQ(walkTo(5), start) << "the map is exactly as wide as the screen";
}

TEST_F(Behaviours, AWalkerGoesRoundItsPathAndStandsWithoutOne) {
    Spawn(R"({"name": "Round", "components": [{"type": "Editor_Path_Script", "path_objs": ["A", "B"]}], "children": [
        {"name": "A", "transform": {"localPosition": [3, 0, 0]}}, {"name": "B"}]})");
    Make<Editor_Path_Script>("Empty");
    // The waypoint number lies beyond the two points of the path; the walker begins with the first
    // one instead.
    const auto walker = Spawn(R"({"name": "Walker", "components": [{"type": "Follow_Path", "StartFollow": true,
        "PathName": "Round", "Speed": 8, "CurrentWayPointID": 5}]})")
                            ->GetComponent<Follow_Path>();
    const auto walk = [&](int frames) {
        std::vector<float> xs;
        for (int i = 0; i < frames; ++i) {
            Step(1, 0.25);
            xs.push_back(walker->GetTransform().Position().x);
        }
        return xs;
    };
    // Speed 8 over 0.25 seconds is 2 units a frame. The walker goes 2, then stops at 3 instead of
    // passing it, spends one frame there turning to the next point, and does the same at 0.
    EXPECT_THAT(walk(6), ElementsAre(2, 3, 3, 1, 0, 0));
    walker->PathName = "Empty";
    EXPECT_THAT(walk(2), ElementsAre(2, 2)) << "the old path holds for one more frame";
    walker->PathName = "Missing";
    // A name that no path has leaves the walker standing, as an empty path does.
    EXPECT_THAT(walk(3), ElementsAre(2, 2, 2));
}

TEST_F(Behaviours, ADelayedAnimationIsHiddenUntilItPlays) {
    const auto root = Add(R"({'name': 'Root', 'components': [
        {'type': 'AnimationPlayer', 'delay': 0.5, 'animationComp': 'Fx', 'hideBeforePlay': true}],
        'children': [{'name': 'Fx', 'components': [{'type': 'Animation', 'playAutomatically': false}]}]})");
    // Reached through the player, because looking an object up by name does not find it while it
    // is hidden.
    const Ref<Animation> animation = root->GetComponent<AnimationPlayer>()->animationComp;
    data.Write("rise.anim",
               R"({"tracks": [{"component": "Transform", "field": "localPosition.y", "curve": [[0, 0], [9, 9]]}]})");
    // The curve runs for 9 seconds, long enough to be still playing when it is checked.
    animation->clip = Resources::Library().Load<AnimationClip>("rise.anim");
    StepSeconds(0.4);
    EXPECT_FALSE(FindObject("Fx"));
    StepSeconds(0.2);
    EXPECT_TRUE(FindObject("Fx") && animation->IsPlaying());

    root->SetActive(false);
    root->SetActive(true);
    // Being activated again hides the child once more and starts a new delay.
    EXPECT_FALSE(FindObject("Fx"));
    DestroyImmediate(root);
    // Runs past the delay that was pending when the root was destroyed; it must not touch the dead
    // objects.
    StepSeconds(0.6);
}

TEST_F(Behaviours, AChildResizesItsParentWhenItsOwnSizeChanges) {
    const auto parent = AddWith<LayoutElement>("{'type': 'LayoutElement'}");
    const auto child = Add(R"({'name': 'Child', 'rect': {'sizeDelta': [100, 40]}, 'components': [
        {'type': 'SubNodeAutoResizeParent', 'adjustDirection': 'Both', 'ParentUseLayoutElement': true,
         'PaddingLeft': 1, 'PaddingRight': 2, 'PaddingTop': 4, 'PaddingBottom': 8}]})")
                           ->GetComponent<SubNodeAutoResizeParent>();
    child->GetTransform().SetParent(parent->GetTransform());
    Step(3);
    // The child's size plus its paddings: 100 + 1 + 2 = 103 and 40 + 4 + 8 = 52.
    EXPECT_EQ(Vector2(parent->PreferredWidth(), parent->PreferredHeight()), Vector2(103, 52));
    // Three frames went by, but the size is reported when it changes and not in each frame.
    EXPECT_EQ(log.Count("Size大小变化 Child:(100, 40)"), 1);

    child->ParentUseLayoutElement = false;
    child->adjustDirection = AdjustDirection::Vertical;
    Step();
    // The new settings alone do nothing, since the child's own size has stayed the same.
    EXPECT_EQ(parent->GetRectTransform().Size(), Vector2(100, 100));
    child->SetEnabled(false);
    child->SetEnabled(true);
    Step();
    // Enabling the component applies the size anew. The direction is vertical now, so the height
    // follows and the width stays.
    EXPECT_EQ(parent->GetRectTransform().Size(), Vector2(100, 52));
}

TEST_F(Behaviours, MarkersCarryTheirSettingsFromATemplate) {
    // The style comes as a plain number and has to arrive as the enumerator with that value.
    const auto area = AddWith<UISafeArea>(
        "{'type': 'UISafeArea', 'rootNode': '.', 'style': 4}, {'type': 'ColorDefault', 'Color': '#000000'}");
    EXPECT_EQ(area->style, UISafeArea::E_STYLE::AUTO_X);
    EXPECT_EQ(area->GetComponent<ColorDefault>()->Color, Color::Black());
}

TEST_F(Behaviours, TheAtlasMapKeepsOneEntryForEachPath) {
    data.Write("map.asset", R"({"type": "SpriteAtlasSettings", "assets": [{"asset": "a.png", "atlas": "Common"}]})");
    const auto map = Resources::Library().Load<SpriteAtlasSettings>("map.asset");
    // A lookup before Init throws, while after it an unknown path gives null.
    EXPECT_THROW(map->GetAtlasInfo("a.png"), InvalidOperationError);
    map->Init();
    EXPECT_EQ(map->GetAtlasInfo("a.png")->atlas, "Common");
    EXPECT_EQ(map->GetAtlasInfo("b.png"), nullptr);

    map->Add("b.png", {"b.png", "Icons", "b"});
    // The path is known already, so its entry is replaced in place and keeps its position in the
    // list.
    map->Add("a.png", {"a.png", "Battle", "a"});
    ASSERT_EQ(map->assets.size(), 2);
    EXPECT_EQ(map->assets[0].atlas, "Battle");
    EXPECT_EQ(map->GetAtlasInfo("b.png")->atlas, "Icons");

    // Going round Add puts a second entry for the same path into the list, which Init then
    // refuses.
    map->assets.push_back({"a.png", "Twice", "a"});
    EXPECT_THROW(map->Init(), ArgumentError);
    map->Clean();
    // After Clean the map is empty but still usable, so the lookup gives null and does not throw.
    EXPECT_EQ(map->GetAtlasInfo("a.png"), nullptr);
}

}  // namespace

/*
 * Drives three tuning panels the way a user would, by setting their fields and pressing their
 * buttons, then reads the scene back. Each panel is opened from a named scene, and frames pass
 * through Step, StepSeconds and the button presses themselves. The focus tests follow layers, slot
 * marks and heroes, the shake tests record how far the camera turns in each frame, and the bloom
 * test watches materials. Buttons are found by their Chinese labels, so a changed label breaks the
 * tests.
 */
#include "panel_scene.h"
#include "panels/battle/test_bloom.h"
#include "panels/battle/test_camera_focus.h"
#include "panels/battle/test_camera_shake.h"

namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

class FocusPanel : public PanelScene {
protected:
    /// Its x, its y and its zoom.
    static Vector3 Pose(std::string_view layer) {
        // Only the x scale is read, so a layer that grew unevenly would not show here.
        return {RectOf(layer).AnchoredPosition(), RectOf(layer).LocalScale().x};
    }

    // A slot counts as marked when its image carries the highlight sprite. The parent's name is
    // added because both sides use the same slot numbers, as in LeftComp/9.
    static std::vector<std::string> Marked() {
        std::vector<std::string> slots;
        for (const auto& image : FindComponents<Image>()) {
            if (!image->GetSprite() || image->GetSprite()->Name() != "team_teambg03") continue;
            slots.push_back(image->GetTransform().Parent()->Name() + "/" + image->Name());
        }
        return slots;
    }

    // Opened while the fixture is built, so each test starts with a fresh panel.
    Ref<TestCameraFocus> panel = Open<TestCameraFocus>("camera-focus");
};

TEST_F(FocusPanel, MovesTheLayersToTheMarkedSlotAndBack) {
    panel->focusIsLeft = true;
    panel->focusPosIndex = 9;
    // The labels mean focus (聚焦), restore (恢复), stop (停止) and log (日志). The stop button shows just
    // while a move is running, which is how the test knows that it has ended.
    PressGui("聚焦");
    EXPECT_EQ(FindGui("聚焦").tint, (Color{0, 1, 0, 1}));
    EXPECT_EQ(FindGui("恢复").tint, Color::White());
    EXPECT_THAT(Marked(), ElementsAre("LeftComp/9"));
    StepSeconds(0.35);
    EXPECT_FALSE(Shows("停止"));
    // Slot 9 on the left uses the LeftBack focus: 45 and 15 for the near layer, 120 and 40 for the
    // ground.
    EXPECT_THAT(Pose("Near"), Near(Vector3(45, 15, 1.05)));
    EXPECT_THAT(Pose("Ground"), Near(Vector3(120, 40, 1.125)));
    EXPECT_THAT(Pose("Front"), Near(Vector3(120, 40, 1.125)));

    panel->focusResumeDuration = 1;
    PressGui("恢复");
    // The button presses take frames too, and with these 27 they make 30 of the 60 in one second.
    // Half of the way back from 120 and 1.125 is 60 and 1.0625.
    Step(27);
    PressGui("停止");
    StepSeconds(1);
    EXPECT_THAT(Pose("Ground"), Near(Vector3(60, 20, 1.0625))) << "It stays where it was stopped, after 30 frames";
    EXPECT_THAT(Marked(), IsEmpty());

    // A duration of zero puts the layers at rest at once, but the move is not over until the next
    // frame.
    panel->focusResumeDuration = 0;
    PressGui("恢复");
    EXPECT_THAT(Pose("Ground"), Near(Vector3(0, 0, 1)));
    EXPECT_TRUE(Shows("停止"));
    Step();
    EXPECT_FALSE(Shows("停止"));

    PressGui("日志");
    EXPECT_EQ(log.Count("[0] time:0 value:0 inTangent:-1 outTangent:1\n[1] time:1 value:1 inTangent:1 outTangent:-1\n"),
              3);
}

TEST_F(FocusPanel, SkipsAHeroWithoutATemplateAndMarksNothingForAnUnknownSlot) {
    // Taken out as a copy first, because the next line replaces the whole map. Only id 1 remains,
    // so the entry with id 2 has no template and its hero is left out.
    const auto hero = panel->HeroAssets().at(130405);
    panel->HeroAssets() = {{1, hero}};
    panel->jackstrawInfos = {{true, 4, 1}, {true, 5, 2}, {false, 10, 1}};
    panel->focusPosIndex = 11;
    PressGui("聚焦");
    EXPECT_THAT(Marked(), IsEmpty());

    const auto heroes = All("Dummy"), bars = All("HpBar");
    ASSERT_EQ(heroes.size(), 2u);
    EXPECT_EQ(heroes[0]->AnchoredPosition(), Vector2(-308, -532));
    EXPECT_EQ(heroes[1]->AnchoredPosition(), Vector2(446, -174));
    // Heroes on the right are flipped to face the other way. Their bars must not be, so the bar's
    // total scale has to stay positive.
    EXPECT_EQ(heroes[1]->LocalScale(), Vector3(-1, 1, 1));
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0]->AnchoredPosition(), Vector2(-60, 180));
    EXPECT_EQ(bars[1]->AnchoredPosition(), Vector2(60, 180));
    EXPECT_GT(bars[1]->LossyScale().x, 0);
}

TEST_F(FocusPanel, MapButtonsShowTheCachedSpritesOrEmptyImages) {
    const auto sprite = std::make_shared<Sprite>(Texture::Solid({1, 2, 3, 255}));
    // Just level 1 is cached. It belongs to images[4], and the image of level 2 must be emptied so
    // that no earlier map stays in it.
    panel->Sprites() = {{"Assets/DynamicRes/UI/Battle/BattleSceneBg/10004/1.jpg", sprite}};
    PressGui("10004");
    EXPECT_EQ(panel->images[4]->GetSprite(), sprite);
    EXPECT_EQ(panel->images[5]->GetSprite(), nullptr);
    // A layer is laid out for the chosen map even when its sprite is not cached.
    EXPECT_EQ(RectOf("Level4").AnchoredPosition(), Vector2(0, -923));
    EXPECT_EQ(RectOf("Level4").Size(), Vector2(1440, 520));
    // Yellow as 255, 235, 4: the two fractions are 235/255 and 4/255.
    EXPECT_EQ(FindGui("10004").tint, (Color{1, 0.92156863f, 0.015686275f, 1}));
    EXPECT_EQ(FindGui("10005").tint, Color::White());
    EXPECT_EQ(FindGui("10005").rect.y, FindGui("10001").rect.y) << "The row fits on a narrow screen";
}

class ShakePanel : public PanelScene {
protected:
    /// How far the view is turned about its x and y axes, in layout pixels.
    Vector2 Turn() const {
        // Turns the forward direction into camera space. For such small angles its x and y are the
        // angle in radians, and 0.005 degrees count as one pixel, so 40 pixels are 0.2 degrees.
        const Camera& camera = *panel->shakeCamera;
        const Vector3 ahead = TransformVector(camera.WorldToCameraMatrix(), {0, 0, 1});
        return Vector2(ahead.y, -ahead.x) * (kRadiansToDegrees / 0.005f);
    }

    /// Presses the button, and gives the turn of each frame until the shake is over.
    std::vector<Vector2> Run() {
        // The press itself lets the first frame pass, so the list begins with a turned view. The
        // limit of 600 keeps a shake that never ends from hanging the test.
        std::vector<Vector2> turns;
        for (PressGui("震动"); Shows("停止") && turns.size() < 600; Step()) turns.push_back(Turn());
        EXPECT_EQ(Turn(), Vector2(0));
        return turns;
    }

    Ref<TestCameraShake> panel = Open<TestCameraShake>("camera-shake");
};

TEST_F(ShakePanel, EachModeRunsWithItsSettingsAndGivesTheViewBack) {
    panel->numberShake = 2;
    panel->shakeSpeed = 30;
    panel->volumeShakeXY = {40, 10};
    // The axes are swapped: a sideways shake of 40 turns the view about y, and an upright one of
    // 10 about x. At speed 30 a frame covers half of the rise, so one shake takes four frames and
    // two take eight.
    const Vector2 half(5, 20), full(10, 40), rest(0);
    EXPECT_THAT(Run(), ElementsAre(Near(half), Near(full), Near(half), Near(rest), Near(half), Near(full), Near(half),
                                   Near(rest)));

    panel->shakeMode = TestCameraShake::ShakeMode::Rotate;
    panel->numberShake = 1;
    panel->shakeSpeed = 15;
    panel->volumeShakeRotate = 12;
    // Each frame turns the direction by a quarter of a circle at radius 12, and one weak frame of
    // 2 comes before the rest.
    EXPECT_THAT(Run(), ElementsAre(Near(Vector2(12, 0)), Near(Vector2(0, -12)), Near(Vector2(-12, 0)),
                                   Near(Vector2(0, 12)), Near(Vector2(0, 2))));

    panel->shakeMode = TestCameraShake::ShakeMode::AreaRandom2D;
    panel->shakeDuration = 0.5f;
    // Equal limits fix the strength at 20, so the random turns have a known bound. Half a second
    // is 30 frames, give or take one.
    panel->shakeAmountMin = panel->shakeAmountMax = 20;
    const auto turns = Run();
    EXPECT_NEAR(turns.size(), 30, 1);
    // The projection compares by length, so max returns the longest turn itself and its length is
    // taken afterwards.
    const float widest = Length(std::ranges::max(turns, {}, Length<2>));
    EXPECT_GT(widest, 10);
    EXPECT_LT(widest, 20.01);
}

TEST_F(ShakePanel, StoppingResetsTheViewAndTheHeroes) {
    // Slow enough that the shake is still running after 20 frames, when the second press restarts
    // it from its first frame.
    panel->shakeSpeed = 1;
    PressGui("震动");
    const Vector2 firstFrame = Turn();
    EXPECT_NE(firstFrame, Vector2(0));
    Step(20);
    PressGui("震动");
    EXPECT_THAT(Turn(), Near(firstFrame));

    const auto heroes = All("Dummy");
    PressGui("停止");
    EXPECT_EQ(Turn(), Vector2(0));
    // A reference to a destroyed object tests as false. Stopping replaces the heroes with new
    // ones, equal in number.
    EXPECT_FALSE(heroes.at(0));
    EXPECT_EQ(All("Dummy").size(), heroes.size());
}

using BloomPanel = PanelScene;

TEST_F(BloomPanel, TakesTheGlowOffAndPutsBackWhatIsCached) {
    const auto panel = Open<TestBloom>("bloom");
    // Reads the materials anew at each call: three figures, then the map images of levels 1 and 4.
    const auto materials = [&] {
        return std::vector{panel->petSG->GetMaterial(), panel->heroSGs.back()->GetMaterial(),
                           panel->bossSG->GetMaterial(), panel->images[4]->GetMaterial(),
                           panel->images[7]->GetMaterial()};
    };
    EXPECT_EQ(GuiTexts().size(), 25u);
    EXPECT_THAT(materials(), testing::Each(testing::NotNull()));
    PressGui("关");
    // Choosing a map while the glow is off (关) must not bring its materials back.
    PressGui("10024");
    EXPECT_THAT(materials(), testing::Each(nullptr));
    EXPECT_EQ(RectOf("Level3").Size(), Vector2(1440, 2376));
    EXPECT_EQ(FindGui("10024").tint, (Color{0.5f, 0.5f, 0.5f, 1}));

    const auto glow = std::make_shared<Material>();
    // Holds level 4 alone. Turning the glow on (开) therefore leaves the image of level 1 without a
    // material, while the figures get theirs back from the panel's own list.
    panel->Mats() = {{"Assets/DynamicRes/GameMaterial/Battle/mapMat/10024/10024_4.mat", glow}};
    PressGui("开");
    EXPECT_THAT(materials(), ElementsAre(panel->materials[0], panel->materials[1], panel->materials[2], nullptr, glow));

    // A size that no layout would give, so it survives only if the second press on the same map
    // does nothing to the layer.
    RectOf("Level3").SetSizeDelta({1, 1});
    PressGui("10024");
    EXPECT_EQ(RectOf("Level3").Size(), Vector2(1, 1)) << "The map that shows is not laid out again";
}

}  // namespace

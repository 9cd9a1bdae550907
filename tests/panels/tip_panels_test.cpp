/*
 * Plays scripted tips in the damage and jump text panels and checks where they stand, what they
 * show and when they go. A test opens the panel, sets its script, presses play and steps through
 * time, then compares the tips as strings. These come in hierarchy order, so the order of the tips
 * is tested too. The script must be set before the press that plays it.
 */
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/visuals/text.h"
#include "framework/effects/mesh/text_out_line.h"
#include "panel_scene.h"
#include "panels/battle/test_damage.h"
#include "panels/battle/test_effect_tip.h"

namespace {

using namespace Engine;
using namespace BattleAdjust;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

class TipPanels : public PanelScene {
protected:
    /// "name (x, y) order" of each tip.
    static std::vector<std::string> Places(std::string_view prefix) {
        std::vector<std::string> places;
        for (const auto& tip : All(prefix)) {
            places.push_back(Format("{0} {1} {2}", tip->Name(), tip->AnchoredPosition(),
                                    tip->GetComponent<Canvas>()->SortingOrder()));
        }
        return places;
    }

    /// "name@x" of each graphic that shows in a damage tip.
    static std::string Pieces(const RectTransform& tip) {
        std::string pieces;
        for (const auto& graphic : tip.Owner().GetComponentsInChildren<Graphic>()) {
            // Measured in the tip's own space, so the tip's place and scale on the screen don't
            // change the number.
            const float x = tip.InverseTransformPoint(graphic->GetTransform().Position()).x;
            pieces += Format("{0}@{1} ", graphic->Name(), RoundToInt(x));
        }
        return pieces;
    }
};

TEST_F(TipPanels, DamageTipsComeInTimePushEachOtherUpAndGoAfterTwoSeconds) {
    const auto panel = Open<TestDamage>("damage");
    panel->forceExtraY = 20;
    // The entries are not in order of time. The one at -1 comes at once, together with the one at
    // 0, and the first entry follows at 0.5 s.
    panel->damageData = {true, 5, {{0.5f, 4}, {-1, 2}, {0, 2}, {1, 2}}};
    PressGui("播放");
    EXPECT_EQ(RectOf("Hero").AnchoredPosition(), Vector2(-308, -390));
    EXPECT_EQ(RectOf("BattleHpBarComp").AnchoredPosition(), Vector2(-60, 180));
    Step(27);
    EXPECT_THAT(Places("damageTip"), ElementsAre("damageTip_2 (-328, -183) 23", "damageTip_3 (-328, -203) 23"));
    Step(3);
    // The new tip lands at -203 and lifts the two older ones by 30, to -153 and -173. When the
    // last tip lands at -203 at 1 s, it lifts only damageTip_1, which is in its way; the others
    // are already 30 or more above it.
    EXPECT_THAT(Places("damageTip"), ElementsAre("damageTip_2 (-328, -153) 23", "damageTip_3 (-328, -173) 23",
                                                 "damageTip_1 (-288, -203) 24"));
    // This is about 2.9 s into the script, and even the tips from its start still show. All are
    // gone by 3.1 s, so the two seconds count from the last tip, at 1 s.
    StepSeconds(2.4);
    EXPECT_THAT(Places("damageTip"), ElementsAre("damageTip_2 (-328, -153) 23", "damageTip_3 (-328, -173) 23",
                                                 "damageTip_1 (-288, -173) 24", "damageTip_1 (-328, -203) 24"));
    StepSeconds(0.2);
    EXPECT_THAT(All("damageTip"), IsEmpty());
    EXPECT_THAT(GuiTexts(), ElementsAre("播放"));
}

TEST_F(TipPanels, ADamageTipShowsOnlyThePiecesOfItsStyle) {
    const auto panel = Open<TestDamage>("damage");
    panel->damageData.Infos = {{0, 0, DamageType::Cure, 5, SymbolType::Up},
                               {0, 0, DamageType::BeRestrain, 0},
                               {0, 0, DamageType::DoubleHit, -5, SymbolType::Down},
                               {0, 0, DamageType::Absorb, -5},
                               {0, 0, DamageType(9)}};
    PressGui("播放");
    StepSeconds(0.5);
    std::vector<std::string> pieces, numbers;
    for (const auto& tip : All("damageTip")) pieces.push_back(Pieces(*tip));
    for (const auto& text : All("text_")) numbers.push_back(text->GetComponent<Text>()->GetText());
    EXPECT_THAT(pieces,
                ElementsAre("text_normal_04@0 image_up@60 ", "text_normal_02@0 ",
                            "imageWord@-65 text_baoji@54 image_down@124 ", "imageWord@-50 text_xishou@44 ", ""));
    EXPECT_THAT(numbers, ElementsAre("+5", "0", "-5", "-5"));
}

TEST_F(TipPanels, PlayingAgainStartsOverAndAnEmptyScriptChangesNothing) {
    const auto panel = Open<TestDamage>("damage");
    panel->damageData.Infos = {{0, 1}, {0.2f, 2}, {5, 3}};
    PressGui("播放");
    // The panel must cope with a tip that something else has destroyed. Playing again then removes
    // the tip that came at 0.2 s and starts from the first one, with the sorting order back at 23.
    DestroyImmediate(All("damageTip").at(0)->Owner());
    StepSeconds(0.3);
    PressGui("播放");
    EXPECT_THAT(Places("damageTip"), ElementsAre("damageTip_1 (170, -129) 23"));

    panel->damageData.Infos.clear();
    PressGui("播放");
    StepSeconds(0.3);
    // The script that was already running goes on although the list is now empty, and brings its
    // second tip at 0.2 s.
    EXPECT_EQ(All("damageTip").size(), 2u);
    PressGui("停止");
    // Long enough for the third tip, due at 5 s, to show if stopping had not cancelled it.
    StepSeconds(5);
    EXPECT_THAT(All("damageTip"), IsEmpty());
}

TEST_F(TipPanels, JumpTextsTakeTheirStyleAndColoursAndLeaveOtherColumnsAlone) {
    const auto panel = Open<TestEffectTip>("jump-text");
    panel->forceExtraY = 30;
    panel->jumpTextOffsetY = 96;
    panel->jumpTextData = {false,
                           3,
                           {{0, 1, JumpTextType::Yuan},
                            {0, 1, JumpTextType::YuanOutLine, "眩晕", "00ff00", 9, "0000ff"},
                            {0.1f, 2, JumpTextType::FZ, "格挡", ""},
                            {0.2f, 2, JumpTextType::FZOutLine, "护盾", "ff0000"}}};
    PressGui("播放");
    StepSeconds(1.1);
    EXPECT_EQ(RectOf("Hero").LocalScale(), Vector3(-1, 1, 1));
    // The two tips due at 0 stand 30 apart, which is forceExtraY. The two later ones both stay at
    // -78.
    EXPECT_THAT(Places("jumpTextTip"), ElementsAre("jumpTextTip_1 (170, -48) 23", "jumpTextTip_2 (170, -78) 23",
                                                   "jumpTextTip_1 (170, -78) 24", "jumpTextTip_1 (170, -78) 24"));
    std::vector<std::string> shown;
    for (const auto& piece : All("text_")) {
        const Text& text = *piece->GetComponent<Text>();
        const Color32 color = Color32::From(text.GetColor());
        shown.push_back(Format("{0} {1} {2:x2}{3:x2}{4:x2}", text.Name(), text.GetText(), color.r, color.g, color.b));
    }
    EXPECT_THAT(shown, ElementsAre("text_tipWord 提示 dbe7f3", "text_scarlet 眩晕 00ff00", "text_brown 格挡 ffffff",
                                   "text_fz_outline 护盾 ff0000"));
    const auto outline = RectOf("text_scarlet").GetComponent<TextOutLine>();
    EXPECT_EQ(outline->EffectColor(), (Color{0, 0, 1, 1}));
    EXPECT_EQ(outline->effectDistance, 2);
    EXPECT_TRUE(RectOf("node").GetComponent<Animation>()->IsPlaying());
    StepSeconds(0.2);
    EXPECT_THAT(All("jumpTextTip"), IsEmpty());
}

}  // namespace

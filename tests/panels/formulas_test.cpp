/*
 * Checks the formulas that place heroes, camera focus, damage tips, combo labels and map layers,
 * and the one that parses colours. Most tests walk a table of inputs and expected values, and pack
 * several results into one vector so that a single comparison covers them. The layer test differs,
 * since it keeps a moving object and applies several updates in order. Each table mixes usual
 * inputs with ones outside the normal range, whose fallback values are part of what callers get.
 */
#include "panels/tuning/camera_focus.h"
#include "panels/tuning/maps.h"
#include "panels/tuning/tip_layout.h"
#include "support/near.h"
#include "support/world.h"

namespace {

using namespace Engine;
using namespace BattleAdjust;
using namespace BattleAdjust::Tools;
using Testing::Near;
using BattleFormulas = Testing::World;
using Mode = BattleCameraFocusMode;

// The table holds x for the right side, and the left side is its mirror image. Slots 0 and 11 lie
// outside 1 to 10: they take the position of slot 2 but get no focus mode.
TEST_F(BattleFormulas, EachSlotHasItsPlaceAndItsFocusOnBothSides) {
    const struct {
        int slot;
        float x, y;
        int leftMode, rightMode;
    } cases[] = {{1, 170, -458, 12, 22}, {2, 170, -316, 12, 22},  {3, 170, -174, 13, 23}, {4, 308, -532, 11, 21},
                 {5, 308, -390, 11, 21}, {6, 308, -248, 11, 21},  {7, 308, -106, 11, 21}, {8, 446, -458, 14, 24},
                 {9, 446, -316, 14, 24}, {10, 446, -174, 14, 24}, {0, 170, -316, 0, 0},   {11, 170, -316, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(Vector3(GetHeroPosX(c.slot, true), GetHeroPosX(c.slot, false), GetHeroPosY(c.slot)),
                  Vector3(-c.x, c.x, c.y));
        EXPECT_EQ(GetTipCameraFocusMode(c.slot, true), Mode(c.leftMode));
        EXPECT_EQ(GetTipCameraFocusMode(c.slot, false), Mode(c.rightMode));
    }
}

// Argument 1 selects the near layer and 0 the ground, which moves and grows more. Left and right
// differ in the sign of x, the Up modes in the sign of y, and None means no offset at a scale of
// 1.
TEST_F(BattleFormulas, FocusTargetsOfTheNearAndTheGroundLayers) {
    const struct {
        Mode mode;
        Vector2 near, ground;
    } cases[] = {{Mode::None, {0, 0}, {0, 0}},
                 {Mode::Left, {30, 15}, {90, 40}},
                 {Mode::LeftFront, {15, 15}, {60, 40}},
                 {Mode::LeftFrontUp, {15, -15}, {60, -40}},
                 {Mode::LeftBack, {45, 15}, {120, 40}},
                 {Mode::Right, {-30, 15}, {-90, 40}},
                 {Mode::RightFront, {-15, 15}, {-60, 40}},
                 {Mode::RightFrontUp, {-15, -15}, {-60, -40}},
                 {Mode::RightBack, {-45, 15}, {-120, 40}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(ToText(c.mode));
        const FocusChangeInfo near = FocusChangeData(1).Target(c.mode), ground = FocusChangeData(0).Target(c.mode);
        EXPECT_EQ(near.pos, c.near);
        EXPECT_EQ(ground.pos, c.ground);
        EXPECT_EQ(Vector2(near.scale, ground.scale), c.mode == Mode::None ? Vector2(1) : Vector2(1.05f, 1.125f));
    }
}

// The targets change after the layer was made and sampled, so this also proves that the layer
// reads them at each update and keeps no copy.
TEST_F(BattleFormulas, ALayerFollowsEachCurveToATargetThatWasLaidAnew) {
    const Ref<RectTransform> rect = SceneObject::CreateRect("Layer")->GetRectTransform();
    rect->SetLocalPosition({10, 20, 7});
    FocusChangeData targets;
    FocusData layer(rect, targets);
    layer.Sample();
    targets.Update(3, 100, {10, 60});

    const Curve overshoot = Curve::Constant(1.5f), still = Curve::Constant(0);
    layer.Update(Mode::LeftBack, 0.25f, Const::DefaultCure(), overshoot, Curve::Constant(0.5f));
    // From (10, 20) towards (110, 60): x is a quarter of the way, 10 + 25, and y goes past its
    // target, 20 + 1.5 * 40 = 80. Scale is halfway from 1 to 3, and z is left alone.
    EXPECT_THAT(rect->LocalPosition(), Near(Vector3(35, 80, 7)));
    EXPECT_THAT(rect->LocalScale(), Near(Vector3(2, 2, 1)));
    // Progress 1 ends the move, and its target becomes the next start even though the curves stay
    // at zero. Halfway from x 110 to 0 is 55, while the still curve holds y at 60.
    layer.Update(Mode::LeftBack, 1, still, still, still);
    layer.Update(Mode::None, 0.5f, Const::DefaultCure(), still, still);
    EXPECT_THAT(rect->LocalPosition(), Near(Vector3(55, 60, 7))) << "The next move starts where that one ended";
}

TEST_F(BattleFormulas, ThePiecesOfADamageTipLineUpFromItsAnchor) {
    using enum SymbolType;
    const struct {
        int slot;
        bool isLeft;
        DamageType type;
        std::int64_t damage;
        SymbolType symbol;
        // The x of the title, of the number and of the arrow, in that order.
        Vector3 titleNumberArrow;
    } cases[] = {{2, true, DamageType::Normal, -1000, Normal, {0, 0, 0}},
                 {7, false, DamageType::Cure, 50, Up, {0, 0, 82}},
                 {2, true, DamageType::DoubleHit, 1234, Down, {-65, 135, 286}},
                 {2, true, DamageType::Absorb, 0, Normal, {-50, 22, 0}},
                 {8, true, DamageType::Restrain, -12, Up, {-25, 91, 173}},
                 {9, true, DamageType::Poison, -12, Normal, {0, -9, 0}},
                 {10, false, DamageType::WeakHit, -12, Down, {-139, -23, 59}},
                 {10, false, DamageType::DoubleHit, -1234, Normal, {-260, -60, 0}},
                 {11, false, DamageType::Normal, INT64_MIN, Up, {0, 0, 456}}};
    for (const auto& c : cases) {
        const auto x = [&](auto formula) { return formula(c.slot, c.isLeft, c.type, c.damage, c.symbol).x; };
        EXPECT_THAT(Vector3(x(GetDamageImageWordPos), x(GetDamageTextPos), x(GetDamageSymbolWordPos)),
                    Near(c.titleNumberArrow));
    }
    // The third entry belongs to the third case, so one line is logged per case. The match is
    // exact, down to the full-width colon before 32.
    EXPECT_EQ(log.Texts().at(2), "titleImageWidth:130 damageTextWidth:270 symbolTypeSize：32");
}

TEST_F(BattleFormulas, ComboColumnsRepeatAfterFour) {
    std::vector<float> xs;
    for (int combo = -1; combo <= 6; ++combo) xs.push_back(GetCombosOffsetPos(AnchorsType::Left, combo, 0).x);
    // Combos -1 and 0 stay at 0 like combo 1. From there the columns run 0, -15, 0, 15, and combo
    // 5 begins again.
    EXPECT_THAT(xs, testing::ElementsAre(0, 0, 0, -15, 0, 15, 0, -15));
    EXPECT_EQ(GetCombosOffsetPos(AnchorsType::Centre, 4, 2), Vector2(15, 90));
}

TEST_F(BattleFormulas, MapLayersHaveTheirRectanglesAndPaths) {
    const struct {
        int id, level;
        // Position in x and y, then width and height. Levels 0 and 5 get no offset and a size of
        // 1440 by 644.
        Vector4 posAndSize;
    } cases[] = {{10001, 1, {0, 818, 1440, 748}}, {7, 3, {0, -289, 1440, 1020}},  {10003, 2, {14, 515, 1044, 1348}},
                 {10010, 4, {0, 872, 1440, 624}}, {10024, 3, {0, 1, 1440, 2376}}, {10002, 0, {0, 0, 1440, 644}},
                 {10003, 5, {0, 0, 1440, 644}}};
    for (const auto& c : cases) {
        EXPECT_THAT(Vector4(GetMapBgPos(c.id, c.level), GetMapBgSize(c.id, c.level)), Near(c.posAndSize));
    }
    // Joined into one text to compare four marks at once. Map 10012 has .jpg at level 1 and .png
    // at level 2, so the mark depends on both arguments.
    EXPECT_EQ(GetMapEndMark(10004, 1) + GetMapEndMark(10012, 1) + GetMapEndMark(10012, 2) + GetMapEndMark(10008, 1),
              ".jpg.jpg.png.png");
    EXPECT_EQ(GetMapPath(10007, 2), "Battle/BattleSceneBg/10007/2");
    EXPECT_EQ(GetMapMatPath(10007, 2), "Assets/DynamicRes/GameMaterial/Battle/mapMat/10007/10007_2.mat");
}

TEST_F(BattleFormulas, ATextThatIsNoColourGivesWhite) {
    // Three, four, six or eight digits in either case are accepted, and alpha is full when it is
    // not given.
    for (const char* text : {"ff0000", "FF0000ff", "f00", "f00f"}) EXPECT_EQ(GetParseColor(text), (Color{1, 0, 0, 1}));
    // With the second argument true a leading # is read. Without it the same sign makes the text
    // invalid, as the list below shows.
    EXPECT_EQ(GetParseColor("#00ff0000", true), (Color{0, 1, 0, 0}));
    for (const char* text : {"", "#ff0000", "ff000", "gg0000"}) EXPECT_EQ(GetParseColor(text), Color::White());
}

}  // namespace

/*
 * Checks where layout groups put their children: rows, columns, grids, and nested groups that grow
 * with a text. A test builds boxes on the canvas, sets up a group and then runs Step, or
 * RebuildNow for the grid, before it reads any place. Place gives left, bottom, width and height,
 * so y grows upwards although the groups fill from the top.
 */
#include "engine/ui/layout/content_fitter.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/linear_layout.h"
#include "engine/ui/visuals/text.h"
#include "ui_world.h"

using namespace Engine;
using namespace Testing;

namespace {

using Layouts = UiWorld;

TEST_F(Layouts, ARowGivesMinimumsThenPreferencesThenShares) {
    const auto row = Box({0, 0, 0, 100});
    const auto group = row->AddComponent<HorizontalLayout>();
    group->SetPadding({.left = 10, .right = 10, .top = 5, .bottom = 15});
    group->SetSpacing(20);
    const auto a = Spawn(R"({"name": "A", "rect": {}, "components": [{"type": "LayoutElement",
        "minWidth": 50, "preferredWidth": 150, "flexibleWidth": 1, "preferredHeight": 30}]})",
                         row->GetTransform());
    const auto b = Spawn(R"({"name": "B", "rect": {}, "components": [{"type": "LayoutElement",
        "minWidth": 10, "preferredWidth": 50, "flexibleWidth": 3, "flexibleHeight": 1}]})",
                         row->GetTransform());

    // Padding and spacing take 40 of the width. At 60 the minimums of 50 and 10 stay, though they
    // do not fit. At 170 the 130 left cover the minimums and half of what the preferences add, so
    // 50 + 50 and 10 + 20. At 340 the 100 beyond the preferences are shared 1 to 3, so 150 + 25
    // and 50 + 75.
    for (const auto [width, widthA, widthB] : {std::array{60.f, 50.f, 10.f}, {170, 100, 30}, {340, 175, 125}}) {
        row->GetRectTransform()->SetOffsets({0, 0}, {width, 100});
        Step();
        // The inner height is 100 - 5 - 15 = 80. A keeps its 30 and hangs from the top, at 15 + 80
        // - 30 = 65, while B is flexible and fills all 80.
        EXPECT_THAT(Place(a), IsAt(10, 65, widthA, 30)) << width;
        EXPECT_THAT(Place(b), IsAt(30 + widthA, 15, widthB, 80)) << width;
    }
}

TEST_F(Layouts, AColumnFollowsItsChildrenWithinTheFrame) {
    const auto column = Box({0, 0, 100, 300});
    const auto group = column->AddComponent<VerticalLayout>();
    group->SetControlsSize(Axis::Horizontal, false);
    group->SetControlsSize(Axis::Vertical, false);
    group->SetChildAlignment(Alignment::BottomRight);
    const auto a = Box({0, 0, 40, 10}, column), b = Box({0, 0, 60, 20}, column), c = Box({0, 0, 20, 30}, column);
    const auto badge = Box({1, 2, 3, 4}, column);
    badge->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    Step();
    // The group places the children without resizing them. The block rests on the bottom, so a
    // stands on c and b at 30 + 20 = 50, and its right edge at 100 puts its left at 60.
    EXPECT_THAT(Place(a), IsAt(60, 50, 40, 10));
    EXPECT_THAT(Place(badge), IsAt(1, 2, 3, 4));

    b->SetActive(false);
    Step();
    EXPECT_THAT(Place(a), IsAt(60, 30, 40, 10));
    c->GetRectTransform()->SetSizeDelta({20, 70});
    Step();
    EXPECT_THAT(Place(a), IsAt(60, 70, 40, 10));
    c->GetTransform().SetAsFirstSibling();
    Step();
    // As first sibling c moves to the top of the column and rests on a, which is 10 high.
    EXPECT_THAT(Place(c), IsAt(80, 10, 20, 70));
    DestroyImmediate(a);
    Step();
    EXPECT_THAT(Place(c), IsAt(80, 0, 20, 70));
}

TEST_F(Layouts, AGridFillsItsLinesAndAsksForTheirRoom) {
    struct Case {
        GridConstraint constraint;
        int count;
        Vector2 lastCell;
        float height;
    };
    // Three cells and two gaps fill the width of 170 exactly, so the flexible grid makes three
    // columns and ignores the count of 9. With fixed rows the cells run down each column, which
    // puts the fifth at the top of the third. A count of 0 works as 1, giving five rows: 5 * 20 +
    // 4 * 10 = 140.
    for (const Case& c : {Case{GridConstraint::Flexible, 9, {60, 150}, 50},
                          {GridConstraint::FixedColumnCount, 2, {0, 120}, 80},
                          {GridConstraint::FixedRowCount, 2, {120, 180}, 50},
                          {GridConstraint::FixedColumnCount, 0, {0, 60}, 140}}) {
        const auto box = Box({0, 0, 170, 200});
        const auto grid = box->AddComponent<GridLayout>();
        grid->SetCellSize({50, 20});
        grid->SetSpacing({10, 10});
        grid->SetConstraint(c.constraint);
        grid->SetConstraintCount(c.count);
        Ref<SceneObject> last;
        for (int i = 0; i < 5; ++i) last = Box({}, box);
        Layout::RebuildNow(*box->GetRectTransform());
        EXPECT_THAT(Place(last), IsAt(c.lastCell.x, c.lastCell.y, 50, 20)) << EnumName(c.constraint) << c.count;
        EXPECT_EQ(Layout::SizeOf(*box->GetRectTransform(), Axis::Vertical).preferred, c.height);
    }
}

TEST_F(Layouts, AFitterGrowsWithWrappedTextInNestedGroups) {
    const auto list = Box({0, 0, 110, 0});
    list->AddComponent<VerticalLayout>()->SetPadding({5, 5, 5, 5});
    list->AddComponent<ContentFitter>()->SetFit(false, true);
    const auto row = Box({}, list);
    row->AddComponent<HorizontalLayout>();
    const auto text = Box({}, row)->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("一二三四五");
    Step();
    // The fourth number of Place is the height, and the padding takes 10 of it.
    const float line = Place(list).w - 10;
    EXPECT_NEAR(line, 23, 2);

    text->SetText("一二三四五六七八九十百");
    Step();
    // The padding leaves a width of 100, which holds five characters of size 20, so eleven
    // characters need three lines.
    EXPECT_NEAR(Place(list).w, 10 + 3 * line, 0.01);

    text->Owner().AddComponent<LayoutElement>()->SetPreferredHeight(7);
    Step();
    EXPECT_NEAR(Place(list).w, 17, 0.01) << "an element outranks the text, even with a smaller size";
}

}  // namespace

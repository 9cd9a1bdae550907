/*
 * Tests a scroll view that holds cells for the visible part of a list and reuses them as the list
 * moves. The fixture builds a panel, its content and a layout, then installs providers that choose
 * a cell class by index and count their calls. The tests scroll, drag, jump or change the count,
 * let frames pass with Step, and compare the content's children with the range the view reports.
 * The parameterised tests repeat this for five shapes, while the rest use fixed lists whose
 * results can be worked out by hand.
 */
#include <random>

#include "engine/ui/canvas/rect_mapping.h"
#include "engine/ui/layout/content_fitter.h"
#include "engine/ui/layout/linear_layout.h"
#include "engine/ui/ui_world.h"
#include "framework/widgets/recycling/recycling_scroll_view.h"

namespace {

using namespace Engine;
using namespace Testing;

// The counters are static so that they outlive the controllers they count. A Header runs this
// constructor and these overrides too, so it is counted together with the plain rows.
struct Row : ILoopScrollCellController {
    static inline int made = 0, cleared = 0, destroyed = 0;
    Row() { ++made; }
    void Refresh(std::span<const Value>) override {}
    void CellClear() override { ++cleared; }
    void CellDestroy() override { ++destroyed; }
};
// Adds nothing but a separate type, which gives the view a second class to keep apart when it
// reuses cells.
struct Header : Row {};

struct Shape {
    Axis axis = Axis::Vertical;
    int perLine = 1;
    bool reverse = false;
    float spacing = 0;
};

// Found by GoogleTest through argument-dependent lookup when it prints a parameter. Spacing is
// left out of the text.
void PrintTo(const Shape& shape, std::ostream* out) {
    *out << EnumName(shape.axis) << (shape.perLine > 1 ? "Grid" : "") << (shape.reverse ? "Reversed" : "");
}

/// A view of 500 by 500 around (350, 650), with cells of 100.
class Recycling : public UiWorld {
protected:
    // Settings must be in place before RefillCells, which asks the providers for the first cells.
    // The Step at the end lets one frame pass before a test measures anything.
    void Build(int count, Shape wanted = {}) {
        shape = wanted;
        const bool vertical = shape.axis == Axis::Vertical;
        const auto object = Panel({100, 400, 500, 500});
        content = SceneObject::CreateRect("Content", object->GetTransform())->GetRectTransform();
        // Anchors and pivot share one corner, so the content grows away from it as the fitter
        // resizes it: from the top left normally, from the bottom right when reversed.
        const Vector2 corner = shape.reverse ? Vector2(1, 0) : Vector2(0, 1);
        content->SetAnchorMin(corner);
        content->SetAnchorMax(corner);
        content->SetPivot(corner);
        content->Owner().AddComponent<ContentFitter>()->SetFit(true, true);
        if (shape.perLine > 1) {
            const auto grid = content->Owner().AddComponent<GridLayout>();
            grid->SetConstraint(vertical ? GridConstraint::FixedColumnCount : GridConstraint::FixedRowCount);
            grid->SetConstraintCount(shape.perLine);
            grid->SetSpacing(Vector2(shape.spacing));
        } else if (vertical) {
            content->Owner().AddComponent<VerticalLayout>()->SetSpacing(shape.spacing);
        } else {
            content->Owner().AddComponent<HorizontalLayout>()->SetSpacing(shape.spacing);
        }
        // The explicit Ref of the base gives both branches a common type; the two derived Refs
        // have none of their own.
        view = vertical ? Ref<RecyclingScrollView>(object->AddComponent<RecyclingVerticalScrollView>())
                        : object->AddComponent<RecyclingHorizontalScrollView>();
        view->m_Content = content;
        view->m_Horizontal = !vertical;
        view->m_Vertical = vertical;
        view->reverseDirection = shape.reverse;
        view->Count = count;
        // Indices 0, 7, 14 and so on are headers. The cell provider below uses the same rule, and
        // the two must agree or a cell would carry a controller of another class than its pool.
        view->SetCellTypeProvider([](int index) { return index % 7 == 0 ? &typeid(Header) : &typeid(Row); });
        view->SetCellProvider([this](Ref<LoopScrollCell> cell, int index) {
            ++provided;
            // A negative Count means a list without ends, so any index, even one below zero, is
            // accepted then.
            EXPECT_TRUE(view->Count < 0 || (index >= 0 && index < view->Count)) << index;
            cell->SetIndex(index);
            const auto dynamic = cell.As<LoopScrollDynamicCell>();
            // A static cell has no controller, and a reused dynamic cell still has its old one.
            // Making one just for an empty cell is what lets a test see reuse in Row::made.
            if (!dynamic || dynamic->Controller) return;
            dynamic->Controller = index % 7 == 0 ? std::make_shared<Header>() : std::make_shared<Row>();
        });
        view->RefillCells();
        Step();
    }

    // Reads the children in sibling order, so a cell with the right index in the wrong place also
    // fails a comparison.
    std::vector<int> Shown() const {
        std::vector<int> items;
        for (const Transform* cell : content->Children())
            items.push_back(cell->GetComponent<LoopScrollCell>()->Index());
        return items;
    }
    static std::vector<int> Range(int first, int end) {
        std::vector<int> items;
        while (first < end) items.push_back(first++);
        return items;
    }
    /// How far the item's cell begins after the start of the view.
    float OffsetOf(int item) const {
        // Pending layout has to be settled first, or the bounds would be those from before the
        // last change. The item must be among the shown cells, because its child number is its
        // distance from the first one.
        Layout::RebuildDirty();
        const auto cell = content->Child(item - view->cellTypeStart()).Owner().GetRectTransform();
        const Rect bounds = BoundsIn(*cell, view->Viewport());
        // The viewport's own coordinates run from -250 to 250. A cell whose top is at 150
        // therefore begins 100 after the start of a vertical view.
        return shape.axis == Axis::Vertical ? 250 - bounds.Max().y : bounds.x + 250;
    }
    /// The way that the finger goes to bring later items.
    Vector2 Onward(float distance) const {
        return shape.axis == Axis::Vertical ? Vector2(0, distance) : Vector2(-distance, 0);
    }

    static constexpr Vector2 kMiddle{350, 650};
    Shape shape;
    Ref<RecyclingScrollView> view;
    Ref<RectTransform> content;
    int provided = 0;
};

class RecyclingShapes : public Recycling, public ::testing::WithParamInterface<Shape> {};

INSTANTIATE_TEST_SUITE_P(All, RecyclingShapes,
                         ::testing::Values(Shape{}, Shape{.axis = Axis::Horizontal, .spacing = 8},
                                           Shape{.perLine = 3, .spacing = 8}, Shape{.reverse = true},
                                           Shape{.axis = Axis::Horizontal, .perLine = 2, .reverse = true}));

TEST_P(RecyclingShapes, CellsFollowTheFingerWithoutAJumpWhileLinesComeAndGo) {
    Build(600, GetParam());
    view->m_MovementType = MovementType::Clamped;
    const float sign = shape.reverse ? -1 : 1;
    const float pitch = 100 + shape.spacing;
    const auto travelled = [&] {
        return static_cast<float>(view->StartLine()) * pitch - OffsetOf(view->cellTypeStart());
    };
    const float origin = travelled();
    Press(kMiddle);
    // The first 20 pixels only begin the drag and do not move the content, so the distances below
    // are counted from this point.
    MovePointer(kMiddle + Onward(20 * sign));
    // Goes out to 1300 and back to 30, so lines are dropped and brought back at both ends of the
    // view.
    for (const float distance : {90, 400, 1300, 1250, 700, 30}) {
        MovePointer(kMiddle + Onward((20 + distance) * sign));
        EXPECT_NEAR(travelled() - origin, distance * sign, 0.01);
        if (distance > 100) EXPECT_LE(view->CurrentLines(), 9);  // Near an end, a drag keeps the far cells.
    }
    EXPECT_FALSE(view->PlayAnimation);
}

TEST_P(RecyclingShapes, ShowsExactlyItsRangeThroughALongRandomRun) {
    Build(60, GetParam());
    // The fixed seed makes a failing round repeat exactly.
    std::mt19937 random(20240611);
    // The limit is raised to 1 because Count can be 0 or -1 here, and a remainder by zero is
    // undefined. Such a count yields 0.
    const auto below = [&](int limit) { return static_cast<int>(random() % std::max(limit, 1)); };
    // Rounds down to the first item of a line, for example 7 to 6 with three per line, since a
    // grid warns of an uneven start.
    const auto wholeLines = [&](int items) { return items / shape.perLine * shape.perLine; };
    for (int round = 0; round < 600; ++round) {
        const int action = below(9);
        if (action < 3) Drag(kMiddle, kMiddle + Onward(static_cast<float>(below(1600) - 800)), 1 + below(6));
        if (action == 3) view->RefillCells(wholeLines(below(view->Count)), below(2) == 0);
        if (action == 4) view->RefillCellsFromEnd();
        if (action == 5) view->SetNormalizedPosition(shape.axis, static_cast<float>(below(101)) / 100);
        if (action == 6 && view->Count > 0)
            view->SrollToCell(below(view->Count), static_cast<float>(500 + below(90'000)));
        if (action >= 7) {
            view->Count = std::array{-1, below(4), below(40), below(5000)}[below(4)];
            action == 7 ? view->RefreshCells(below(4) == 0) : view->RefillCells();
        }
        // Runs 1 to 12 frames and checks before each Step, so the state right after the action is
        // covered and the next action can interrupt a move halfway.
        for (int frames = below(12); frames >= 0; --frames) {
            ASSERT_EQ(Shown(), Range(view->cellTypeStart(), view->cellTypeEnd())) << "round " << round;
            ASSERT_TRUE(view->Count < 0 || (view->cellTypeStart() >= 0 && view->cellTypeEnd() <= view->Count)) << round;
            ASSERT_LT(view->CurrentLines(), 40) << "round " << round;
            Step();
        }
    }
    EXPECT_THAT(log.Errors(), ::testing::IsEmpty());
}

TEST_P(RecyclingShapes, MovesToAFarItemAtAnySpeedAndStopsAtTheEndOfTheList) {
    Build(600, GetParam());
    // A normal view brings the item to its start. A reversed one brings it to its end, where a
    // cell of 100 begins at 400 of 500.
    const float aligned = shape.reverse ? 400 : 0;
    // The moves go back from 300 to 42 and on again to 48. The slowest has at most 6 lines of 108,
    // or 648 pixels, which take 0.72 seconds at 900 per second.
    for (const auto& [item, speed] : {std::pair{300, 60'000.f}, {42, 1e7f}, {48, 900.f}}) {
        view->SrollToCell(item, speed);
        StepSeconds(2);
        EXPECT_NEAR(OffsetOf(item), aligned, 0.01) << item;
    }
    // The travel ends with the final cell against the far edge, so the offset is the opposite of
    // the usual one: 400 for item 599, or 0 for item 0 when reversed.
    const int last = shape.reverse ? 0 : 599;
    view->SrollToCell(last, 1e5);
    StepSeconds(2);
    EXPECT_NEAR(OffsetOf(last), 400 - aligned, 0.01);
}

TEST_F(Recycling, AMoveKeepsItsSpeedWaitsForADragAndRefusesBadArguments) {
    Build(20);
    // Valid indices are 0 to 19, so 20 is the first one refused. Both calls log and start no move.
    view->SrollToCell(20, 600);
    view->SrollToCell(3, 0);
    EXPECT_THAT(log.Texts(), ::testing::ElementsAre("invalid index 20", "invalid speed 0"));

    view->SrollToCell(4, 600);
    Step(5);
    // Item 4 starts at 400, and five frames of 1/60 second at 600 per second move it by 50.
    EXPECT_NEAR(OffsetOf(4), 350, 0.01);
    bool endedWhileDragging = false;
    view->mOnEndDrag = [&] { endedWhileDragging = view->IsDragging(); };
    Press(kMiddle);
    // A sideways pull starts a drag without moving a vertical list, so any change in the offset
    // would come from the pending move.
    MovePointer(kMiddle + Vector2(20, 0));
    const float held = OffsetOf(4);
    Step(10);
    EXPECT_EQ(OffsetOf(4), held);
    Release();
    StepSeconds(1);
    EXPECT_NEAR(OffsetOf(4), 0, 0.01);
    EXPECT_TRUE(endedWhileDragging);
}

TEST_F(Recycling, PositionsCountInLinesAndAJumpFillsOnlyWhatItShows) {
    Build(1'000'000, {.spacing = 10});
    EXPECT_NEAR(view->verticalNormalizedPosition(), 0, 1e-6);
    provided = 0;
    view->SetNormalizedPosition(Axis::Vertical, 0.5f);
    EXPECT_NEAR(view->cellTypeStart(), 500'000, 5);
    // A jump across half a million lines must not ask for the cells in between.
    EXPECT_LT(provided, 20);

    view->TweenVerticalNormalizedPosition(1, 0.2f);
    StepSeconds(2);
    EXPECT_NEAR(OffsetOf(999'999), 400, 20);
    EXPECT_NEAR(view->verticalNormalizedPosition(), 1, 1e-5);
    view->ClearCells();
    // Without cells there is nothing to measure, and the position reads as the middle.
    EXPECT_EQ(view->verticalNormalizedPosition(), 0.5f);
}

TEST_F(Recycling, RefillsAndRefreshes) {
    Build(3);
    view->RefillCells(2);
    EXPECT_EQ(Shown(), Range(2, 3));
    // The flag fills the rest of the view with earlier items, where the call above leaves it empty
    // after item 2.
    view->RefillCells(2, true);
    EXPECT_EQ(Shown(), Range(0, 3));

    view->Count = 30;
    // Leaves out the last 4 of 30, so the range ends at 26, and five cells of 100 fill the view.
    view->RefillCellsFromEnd(4);
    EXPECT_EQ(Shown(), Range(21, 26));
    view->Count = 23;
    view->RefreshCells();
    EXPECT_EQ(Shown(), Range(21, 23));
    // The old start of 21 now lies past the end, so the view falls back to the last five items.
    // With 23 above, the start was still valid and stayed.
    view->Count = 8;
    view->RefreshCells();
    EXPECT_EQ(Shown(), Range(3, 8));

    view->Count = -1;
    view->RefillCells(-2);
    provided = 0;
    view->RefreshCells();
    EXPECT_EQ(Shown(), Range(-2, 3));
    EXPECT_EQ(provided, 5);
}

TEST_F(Recycling, AGridWarnsOfAnUnevenStartAndStillEndsWithItsLastLine) {
    Build(31, {.perLine = 3});
    view->RefillCells(7);
    // Five lines of three from item 7 make 15 cells.
    EXPECT_EQ(Shown(), Range(7, 22));
    EXPECT_TRUE(log.Has("Grid will become strange since we can't fill cells in the first line"));
    view->RefillCellsFromEnd();
    // Item 30 is alone in the last line, so the five lines begin at 18, 21, 24, 27 and 30.
    EXPECT_EQ(Shown(), Range(18, 31));
    view->RefillCells(27, true);
    EXPECT_EQ(Shown(), Range(18, 31));
}

TEST_F(Recycling, CellsComeBackWithAControllerOfTheRightClass) {
    Build(-1);
    view->SrollToCell(100, 3000);
    StepSeconds(4);
    // The first move covers 100 cells and takes about 3.3 of the 4 seconds. It fills the pools, so
    // a second move of equal length must make no new controller.
    const int warm = Row::made;
    view->SrollToCell(200, 3000);
    StepSeconds(4);
    EXPECT_EQ(Row::made, warm);
    // A cell handed to the provider is either still shown or has been cleared once on its way to
    // the pool.
    EXPECT_EQ(Row::cleared, provided - content->ChildCount());
    for (const auto& cell : content->Owner().GetComponentsInChildren<LoopScrollDynamicCell>()) {
        EXPECT_EQ(dynamic_cast<Header*>(cell->Controller.get()) != nullptr, cell->Index() % 7 == 0);
    }
    EXPECT_TRUE(view->PoolRoot()->Find("Pool-Header"));
    // Destroying the view must reach the controllers waiting in the pool as well as those on shown
    // cells.
    DestroyImmediate(view->Owner());
    EXPECT_EQ(Row::destroyed, Row::made);
}

TEST_F(Recycling, ACellWhoseProviderThrewIsShownReleasedAndUsedAgain) {
    Build(0);
    view->SetCellProvider([](Ref<LoopScrollCell>, int) { throw ContentError("no hero {0}"); });
    view->Count = 2;
    view->RefillCells();
    view->RefillCells();
    EXPECT_EQ(content->ChildCount(), 2);
    // Two refills of two cells throw four times. The braces in the message must come through as
    // plain text.
    EXPECT_EQ(log.Count("no hero {0}"), 4);
    // Counting inactive cells too shows that the second refill took back the first two and left
    // none behind.
    EXPECT_EQ(view->Owner().GetComponentsInChildren<LoopScrollCell>(true).size(), 2u);
}

TEST_F(Recycling, StaticCellsAreCopiesThatShareOnePool) {
    Build(0);
    view->CellLoadType = LoopScrollCellLoadType::Static;
    view->CellSource = Box({0, 0, 10, 10}, content->Owner(), "Card");
    view->CellSource->AddComponent<LayoutElement>()->SetPreferredHeight(200);
    view->Count = 10;
    view->RefillCells();
    // The preferred height decides, not the box of 10: cells of 200 need three to cover 500.
    EXPECT_EQ(Shown(), Range(0, 3));
    EXPECT_EQ(content->Child(2).Name(), "Card2");
    view->ClearCells();
    EXPECT_EQ(view->PoolRoot()->Find("Pool-default")->ChildCount(), 3);
}

TEST_F(Recycling, CellsFadeInOneAfterAnother) {
    Build(4);
    const auto alpha = [&](int cell) { return content->Child(cell).GetComponent<CanvasGroup>()->alpha; };
    view->HideContentCell();
    view->PlayItemTween();
    Step(8, 0.01);
    EXPECT_GT(alpha(1), alpha(2));
    EXPECT_GT(alpha(2), 0);
    EXPECT_EQ(alpha(3), 0);
    // Starting again sets the cells back to transparent, so the 0.37 and 0.40 seconds below count
    // from here.
    view->PlayItemTween();
    EXPECT_EQ(alpha(0), 0);
    Step(37, 0.01);
    EXPECT_LT(alpha(3), 1);
    Step(3, 0.01);
    EXPECT_EQ(alpha(3), 1);
}

}  // namespace

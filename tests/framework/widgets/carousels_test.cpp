/*
 * Drives three carousels with pointer input and simulated time and checks where they come to rest:
 * a looping list, a ring of selection items and a page view. Each has a fixture that builds it on
 * the canvas and a way to read its state back, as a line of text, as entries from top to bottom or
 * as the pages reported. Tests act, step until the motion has ended and compare.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/ui_world.h"
#include "framework/widgets/carousels/circle_scroll_rect.h"
#include "framework/widgets/carousels/loop_list.h"
#include "framework/widgets/carousels/scroll_rect_page_view.h"

namespace {

using namespace Engine;
using namespace Testing;
using ::testing::ElementsAre;

constexpr Vector2 kMiddle{360, 640};

/// Slots of 200 that follow the finger one to one. A slot is named for the entry that it was last filled with.
class Loop : public UiWorld {
protected:
    Loop() {
        const auto object = Panel({60, 540, 600, 200});
        list = object->AddComponent<LoopList>();
        list->Viewport = object->GetRectTransform();
        list->content = Box({0, 0, 600, 200}, object)->GetRectTransform();
        list->content->SetPivot({0, 0.5f});
        list->item = Box({0, 0, 200, 200}, list->content->Owner())->GetRectTransform();
        list->int_ViewCount = 3;
        list->int_ViewStartPos = 2;
        list->float_MoveSpeed = 1;
        list->float_Scaling = 1.5f;
        // The first callback names a slot after its entry, which Ring reads back. The second notes
        // the entry that has arrived in the centre.
        list->Init([](Ref<SceneObject> slot, int index, int) { slot->SetName(std::to_string(index)); },
                   [this](Ref<SceneObject>, int index, int) { arrivals.push_back(index); });
    }

    /// From the left, with "-" for a hidden slot and "*" before one that is exactly in the centre.
    std::string Ring() const {
        std::vector<LoopList::Item> slots = list->Items();
        // Slots are reused as the ring turns, so their order in the list does not tell their
        // place. The sort works on a copy.
        std::ranges::sort(slots, {}, [](const auto& slot) { return slot.rect->LocalPosition().x; });
        std::string text;
        for (const auto& slot : slots) {
            // The centre is recognised by its scale, so 1.5 here must match float_Scaling in the
            // constructor.
            text += std::abs(slot.rect->LocalScale().x - 1.5f) < 1e-4 ? " *" : " ";
            text += slot.go->ActiveSelf() ? slot.go->Name() : "-";
        }
        return text.substr(1);
    }
    void DragBy(float distance) {
        Press(kMiddle);
        MovePointer(kMiddle + Vector2(20, 0));
        // The whole distance comes in one event, after a first move of 20 has begun the drag.
        MovePointer(kMiddle + Vector2(20 + distance, 0));
        Release();
        StepSeconds(1);
    }

    Ref<LoopList> list;
    std::vector<int> arrivals;
};

TEST_F(Loop, AReleaseSnapsToTheNearestSlotOrOneFurtherAfterALongDrag) {
    list->SetCount(10);
    EXPECT_EQ(Ring(), "9 10 *1 2 3");
    // A drag of 70 falls back to entry 1, while 71 goes on to entry 2, although that is less than
    // half of a 200 wide slot.
    DragBy(-70);
    DragBy(-71);
    EXPECT_EQ(Ring(), "10 1 *2 3 4");
    // 1390 / 200 is 6.95, which snaps to 7 slots back from entry 2: 1, 10, 9, 8, 7, 6, 5.
    DragBy(1390);  // More than the whole ring in one event.
    EXPECT_EQ(Ring(), "3 4 *5 6 7");
    EXPECT_THAT(arrivals, ElementsAre(1, 1, 2, 5));
}

TEST_F(Loop, MovesTheShorterWay) {
    list->SetCount(10);
    // With ten entries, 9 to 2 is three steps forward or seven back, so the slots move left. 1 to
    // 6 is five either way and goes forward, and -1 from 4 ends on 3.
    for (const auto& [from, to, rightwards] : {std::tuple{9, 2, false}, {2, 9, true}, {1, 6, false}, {4, -1, true}}) {
        list->ManaRefresh(10, from);
        list->MoveToIndex(to);
        // A move asked for while another is under way is ignored: the list still arrives at `to`.
        list->MoveToIndex(5);
        Step(2);
        EXPECT_EQ(list->Items()[2].rect->LocalPosition().x > 500, rightwards) << from << " to " << to;
        StepSeconds(1);
        EXPECT_EQ(arrivals.back(), to == -1 ? 3 : to);
    }
    int failedAt = 0;
    // The list already rests on 3, so the failure callback runs within the call and gets the
    // wanted entry.
    list->MoveToIndex(3, -1, {}, [&](Ref<SceneObject>, int, int third) { failedAt = third; });
    EXPECT_EQ(failedAt, 3);
}

TEST_F(Loop, HardEndsStopInTheCentreAndHideWhatLiesBeyond) {
    list->Enum_LoopListType = loopListTypeEnum::singleDir;
    list->SetCount(4);
    DragBy(300);
    // The 300 to the right cannot pull entry 1 out of the centre, and slots before the first entry
    // are hidden instead of wrapping round.
    EXPECT_EQ(Ring(), "- - *1 2 3");
    DragBy(-1500);
    EXPECT_EQ(Ring(), "2 3 *4 - -");
    list->ManaRefresh(1, 1);
    EXPECT_EQ(Ring(), "- - *1 - -");
}

TEST_F(Loop, SmallCountsWrapAndEverySnapEnds) {
    list->int_ViewCount = 4;
    list->float_LeftChangePointValue = 2.5f;
    list->float_RightChangePointValue = 4.5f;
    list->SetCount(2);
    list->ManaRefresh(2, 2);
    EXPECT_EQ(Ring(), "2 1 2 *1 2 1 2");
    // With two entries, 8 wraps round to entry 2.
    list->MoveToIndexImmediately(8);
    EXPECT_EQ(Ring(), "1 2 1 *2 1 2 1");

    list->curve = Curve::Constant(0.3f);
    // With no speed and a flat curve the motion cannot reach its target by itself, and yet it has
    // to end there.
    list->float_MoveSpeed = 0;
    list->MoveToIndex(1);
    StepSeconds(0.6);
    EXPECT_EQ(Ring(), "2 1 2 *1 2 1 2");
    list->float_MoveSpeed = 1;
    // Without entries neither a move nor a drag changes the slots or leaves the list moving.
    list->ManaRefresh(0);
    list->MoveToIndex(-2);
    DragBy(130);
    EXPECT_EQ(Ring(), "2 1 2 *1 2 1 2");
    EXPECT_FALSE(list->IsMoving());
}

/// Five items 100 apart over eight entries.
class Circle : public UiWorld {
protected:
    Circle() {
        const auto object = Panel({210, 340, 300, 600});
        circle = object->AddComponent<CircleScrollRect>();
        // The items are added out of height order. Entry 0 belongs to the middle one at -32, so 6
        // and 7 are above it and 1 and 2 below.
        for (const float y : {-32, 168, -232, 68, -132}) {
            const auto item = Box({0, 0, 200, 90}, object)->AddComponent<GameSelectionItem>();
            item->GetTransform().SetLocalPosition({0, y, 0});
            item->circleScrollRect = circle;
            item->length = 8;
            Panel({0, 0, 200, 90}, item->Owner())->AddComponent<Button>();
            circle->listItems.emplace_back(item);
        }
        Step();
    }

    std::vector<int> FromTop() const {
        auto items = circle->listItems;
        std::ranges::sort(items, {}, [](const auto& item) { return -item->GetTransform().LocalPosition().y; });
        std::vector<int> entries;
        for (const auto& item : items) entries.push_back(item->contentListIndex);
        return entries;
    }

    Ref<CircleScrollRect> circle;
};

TEST_F(Circle, ADragMovesPartOfTheWayAndTheReleaseCompletesTheStep) {
    EXPECT_THAT(FromTop(), ElementsAre(6, 7, 0, 1, 2));
    Press(kMiddle);
    MovePointer(kMiddle + Vector2(20, 0));
    MovePointer(kMiddle + Vector2(20, 45));
    // 45 is half of the item height of 90, so the middle item has gone half of the 100 between
    // items: -32 + 50 = 18. Index 2 is the middle one here, though it was added as the lowest,
    // because the component has sorted its list.
    EXPECT_THAT(circle->listItems[2]->GetTransform().LocalPosition(), Near(Vector3(0, 18, 0)));
    EXPECT_EQ(circle->listItems[0]->GetTransform().LocalPosition().x, -1500);
    Release();
    EXPECT_THAT(FromTop(), ElementsAre(7, 0, 1, 2, 3));

    // A shift by a full height of 90 is one whole step, so two calls lead from 7 at the top to 5.
    EXPECT_TRUE(circle->ShiftListVertical({0, -90}));
    EXPECT_TRUE(circle->ShiftListVertical({0, -90}));
    EXPECT_THAT(FromTop(), ElementsAre(5, 6, 7, 0, 1));
}

TEST_F(Circle, ATapMakesOneStepAtAnyFrameRateAndAfterASecondInit) {
    // The second Init must not make a tap count twice. A tap on the middle item does nothing, and
    // one on the top item, two places away, still makes one step.
    circle->Init();
    Tap(kMiddle + Vector2(0, -32));
    StepSeconds(0.5);
    EXPECT_THAT(FromTop(), ElementsAre(6, 7, 0, 1, 2));
    Tap(kMiddle + Vector2(0, 168));
    StepSeconds(0.5);
    EXPECT_THAT(FromTop(), ElementsAre(5, 6, 7, 0, 1));
    Tap(kMiddle + Vector2(0, -132));
    Step(200, 1.0 / 480);
    EXPECT_THAT(FromTop(), ElementsAre(6, 7, 0, 1, 2));
}

class Pages : public UiWorld {
protected:
    void Build(int cells, AxisType axis = AxisType::Horizontal) {
        const auto object = Panel({310, 590, 100, 100});
        view = object->AddComponent<ScrollRectPageView>();
        view->mCellSize = {100, 100};
        view->MMoveAxisType = axis;
        view->mDrag = true;
        view->mOnIndexChange.Subscribe([this](int page) { pages.push_back(page); });
        for (int i = 0; i < cells; ++i) view->AddChild(Box({0, 0, 100, 100})->GetRectTransform());
        first = view->GetTransform().Child(0);
        Step();
    }

    Ref<ScrollRectPageView> view;
    Ref<Transform> first;
    std::vector<int> pages;
};

TEST_F(Pages, AReleaseGlidesToTheNearestPageInCountedFrames) {
    Build(5);
    Press(kMiddle);
    MovePointer(kMiddle + Vector2(0, 20));
    MovePointer(kMiddle + Vector2(70, 50));
    Release();
    view->MoveToIndex(2);
    // The 74 steps last 37 seconds and still leave the page half way between 70, where it was
    // released, and 100. The glide advances by frames and not by time. The MoveToIndex during it
    // is ignored, as page 4 alone is reported.
    Step(74, 0.5);
    EXPECT_THAT(first->LocalPosition(), Near(Vector3(85, 0, 0)));
    Step(80);
    EXPECT_NEAR(first->LocalPosition().x, 100, 0.01);
    EXPECT_THAT(pages, ElementsAre(4));
}

TEST_F(Pages, AdvancesByItselfRoundAndRound) {
    Build(3, AxisType::Vertical);
    view->mAutoLoop = true;
    view->mTweenStepNum = 30;
    StepSeconds(4 * 1.55);
    // After the last page, 2, it goes on with page 0.
    EXPECT_THAT(pages, ElementsAre(1, 2, 0, 1));
}

TEST_F(Pages, ASinglePageStaysPut) {
    Build(1);
    view->mAutoLoop = true;
    Drag(kMiddle, kMiddle + Vector2(80, 0));
    StepSeconds(2);
    EXPECT_THAT(first->LocalPosition(), Near(Vector3(0)));
}

}  // namespace

/*
 * Checks which object hears a pointer event, and in what order, as mouse, fingers and wheel act on
 * three nested panels. Record subscribes handlers that append the object's name and the event type
 * to one shared list, and Heard hands that list over. A test feeds input, lets frames pass, then
 * compares the list with the expected sequence. The innermost panel never records, so whatever
 * hits it shows how an event climbs to a parent.
 */
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/event_trigger.h"
#include "ui_world.h"

using namespace Engine;
using namespace Testing;
using enum UiEventType;
using testing::ElementsAre;

namespace {

class Events : public UiWorld {
protected:
    void Record(Ref<SceneObject> object, std::initializer_list<UiEventType> types) {
        const auto trigger = object->AddComponent<EventTrigger>();
        for (const UiEventType type : types) {
            trigger->On(type).Subscribe([this, type, name = object->Name()](PointerEvent& event) {
                heard_.push_back(Format("{0} {1}", name, type));
                last = event;
            });
        }
    }
    // Empties the list as well, so each expectation covers only what came after the previous call.
    std::vector<std::string> Heard() { return std::exchange(heard_, {}); }

    // Each panel is the parent of the next, so the order of these fields matters. On the screen
    // the list spans 100 to 500, the row 100 to 300 and the icon 100 to 150, on both axes.
    Ref<SceneObject> list = Panel({100, 100, 400, 400}, {}, "List");
    Ref<SceneObject> row = Panel({0, 0, 200, 200}, list, "Row");
    Ref<SceneObject> icon = Panel({0, 0, 50, 50}, row, "Icon");
    const Vector2 onIcon{120, 120}, onRow{250, 250}, onList{450, 450}, outside{600, 900};
    PointerEvent last;

private:
    std::vector<std::string> heard_;
};

TEST_F(Events, AClickGoesToTheNearestHandlerWhenPressAndReleaseAgree) {
    Record(list, {PointerClick});
    Record(row, {PointerDown, PointerUp, PointerClick});
    // The press lands on the icon and the release on the bare row, but both lead to the row as the
    // nearest handler, so it clicks. Drag is qualified because the event type of that name is in
    // scope too.
    Testing::Drag(onIcon, onRow);
    EXPECT_THAT(Heard(), ElementsAre("Row PointerDown", "Row PointerUp", "Row PointerClick"));
    EXPECT_EQ(last.pressPosition, onIcon);
    EXPECT_EQ(last.hit.object, row);

    // The release now leads to the list and not to the pressed row, so neither clicks. The row
    // still gets the PointerUp that belongs to its press.
    Testing::Drag(onRow, onList);
    EXPECT_THAT(Heard(), ElementsAre("Row PointerDown", "Row PointerUp"));
    row->GetComponent<EventTrigger>()->SetEnabled(false);
    Tap(onIcon);
    EXPECT_THAT(Heard(), ElementsAre("List PointerClick"));
}

TEST_F(Events, ADragBeginsAtTheThresholdAndTakesThePressFromTheChild) {
    Record(list, {PotentialDrag, BeginDrag, UiEventType::Drag, EndDrag});
    Record(row, {PointerDown, PointerUp, PointerClick});
    Testing::Drag(onRow, onRow + Vector2(9, 0));
    EXPECT_THAT(Heard(), ElementsAre("Row PointerDown", "List PotentialDrag", "Row PointerUp", "Row PointerClick"));

    Press(onRow);
    Heard();
    MovePointer(onRow + Vector2(0, 10));
    Step(3);
    // The start of the drag ends the row's press early, which is why no click follows the release.
    // Three steps bring a single Drag, as a resting pointer adds none.
    EXPECT_THAT(Heard(), ElementsAre("List BeginDrag", "Row PointerUp", "List Drag"));
    MovePointer(outside);
    MovePointer(onRow);
    EXPECT_EQ(last.delta, onRow - outside);
    Release();
    EXPECT_THAT(Heard(), ElementsAre("List Drag", "List Drag", "List EndDrag"));
}

TEST_F(Events, EnterAndExitReachEachObjectThatIsCrossed) {
    Record(list, {PointerEnter, PointerExit});
    Record(row, {PointerEnter, PointerExit});
    MovePointer(onIcon);
    // This move adds no event: the icon is a child of the row, so the pointer was inside the row
    // already.
    MovePointer(onRow);
    EXPECT_THAT(Heard(), ElementsAre("Row PointerEnter", "List PointerEnter"));
    row->GetRectTransform()->SetAnchoredPosition({900, 900});
    Step(2);
    EXPECT_THAT(Heard(), ElementsAre("Row PointerExit")) << "it moved away under a resting mouse";
    MovePointer(outside);
    EXPECT_THAT(Heard(), ElementsAre("List PointerExit"));
}

TEST_F(Events, FingersActOnTheirOwnAndACancelledOneClicksNothing) {
    Record(list, {PointerUp, PointerClick});
    Record(row, {PointerUp, PointerClick, PointerExit});
    Input::FeedTouch(4, TouchPhase::Began, onRow);
    Input::FeedTouch(7, TouchPhase::Began, onList);
    Step();
    Input::FeedTouch(7, TouchPhase::Ended, onList);
    Step();
    EXPECT_THAT(Heard(), ElementsAre("List PointerUp", "List PointerClick"));
    EXPECT_EQ(last.pointerId, 7);
    Input::FeedTouch(4, TouchPhase::Canceled, onRow);
    Step();
    EXPECT_THAT(Heard(), ElementsAre("Row PointerUp", "Row PointerExit"));
}

TEST_F(Events, TheWheelAndOtherButtonsAreDelivered) {
    Record(list, {Scroll, PointerClick});
    TurnWheel(onIcon, {0, -2});
    EXPECT_EQ(last.scrollDelta, Vector2(0, -2));
    // Both changes are fed before a frame runs, and they still have to make a click.
    Input::FeedMouseButton(MouseButton::Right, true);
    Input::FeedMouseButton(MouseButton::Right, false);
    Step(2);
    EXPECT_THAT(Heard(), ElementsAre("List Scroll", "List PointerClick"));
    EXPECT_EQ(last.button, MouseButton::Right);
}

TEST_F(Events, APressOutsideTheSelectedObjectDeselectsIt) {
    Record(row, {Select, Deselect});
    EventSystem::SetSelected(row);
    Tap(onIcon);
    EXPECT_THAT(Heard(), ElementsAre("Row Select"));
    Tap(outside);
    EXPECT_THAT(Heard(), ElementsAre("Row Deselect"));
    EXPECT_FALSE(EventSystem::Selected());
}

TEST_F(Events, HandlersMayFailAndDestroyTheirObjects) {
    Record(list, {UiEventType::Drag, EndDrag});
    // The order of these four triggers matters. The first throws, the second still hears the
    // press, the third destroys the list and the row with it, and the fourth hears nothing.
    row->AddComponent<EventTrigger>()->On(PointerDown).Subscribe([](PointerEvent&) { throw Error("fault"); });
    Record(row, {PointerDown});
    row->AddComponent<EventTrigger>()->On(PointerDown).Subscribe([&](PointerEvent&) { DestroyImmediate(list); });
    Record(row, {PointerDown, PointerUp});
    Testing::Drag(onRow, onList);
    EXPECT_THAT(Heard(), ElementsAre("Row PointerDown"));
    EXPECT_EQ(TakeUnhandled(), 1);
}

}  // namespace

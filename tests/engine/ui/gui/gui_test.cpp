/*
 * Drives the immediate-mode Gui through whole frames. Show gives the one panel a function to draw
 * and steps once; the function stays and runs again in later frames, where it answers the input
 * that the test feeds. Results land in variables that the function captures, and the test reads
 * them afterwards. Controls are placed from the top of the screen, but Input and Covers count from
 * the bottom, so y 30 in a control is 1250 there.
 */
#include "support/gui.h"

#include "engine/graphics/draw_list.h"
#include "engine/scene/input.h"
#include "engine/ui/events/event_trigger.h"
#include "support/allocations.h"
#include "support/pixels/screen.h"
#include "support/world.h"

using namespace Engine;
using namespace Testing;
using ::testing::ElementsAre;

namespace {

struct Panel : Component {
    // Calling an empty std::function throws, so draw has to be set before a frame runs.
    void OnGui() override { draw(); }
    std::function<void()> draw;
};

class ImmediateGui : public World {
protected:
    void Show(std::function<void()> draw) {
        panel->draw = std::move(draw);
        Step();
    }

    Ref<Panel> panel = Make<Panel>();
};

TEST_F(ImmediateGui, AButtonFiresOnceWhenPressedAndReleasedOnItByMouseOrFinger) {
    int presses = 0;
    Show([&] { presses += Gui::Button({10, 10, 100, 50}, "播放"); });
    PressGui("播放");
    EXPECT_EQ(presses, 1);
    // Press and release must both fall on the button: dragging off it and dragging onto it each
    // leave the count at 1.
    DragGui({50, 30}, {300, 30});
    DragGui({300, 30}, {50, 30});
    EXPECT_EQ(presses, 1);

    // Takes the mouse off the button, where the last drag left it, so that only the finger is over
    // it.
    Input::FeedMouseMove({500, 500});
    for (const TouchPhase end : {TouchPhase::Ended, TouchPhase::Canceled}) {
        Input::FeedTouch(0, TouchPhase::Began, {50, 1250});
        Input::FeedTouch(0, end, {50, 1250});
        Step(3);
        // The ended touch raises the count to 2, and the cancelled one leaves it there.
        EXPECT_EQ(presses, 2);
    }
}

TEST_F(ImmediateGui, OnlyTheTopmostControlTakesThePointer) {
    std::string pressed;
    Show([&] {
        if (Gui::Button({0, 0, 300, 50}, "Below")) pressed += "below ";
        Gui::Box({100, 0, 100, 50}, {});
        if (Gui::Button({200, 0, 100, 50}, "Above")) pressed += "above ";
        Gui::Label({0, 0, 400, 50}, "A label takes nothing");
    });
    // Later controls lie over earlier ones. At 50 only Below is hit, at 150 the box swallows the
    // click, and at 250 Above hides the end of Below.
    for (const float x : {50, 150, 250}) ClickGui({x, 25});
    EXPECT_EQ(pressed, "below above ");
    EXPECT_TRUE(Gui::Covers({150, 1260}));
    EXPECT_FALSE(Gui::Covers({350, 1260}));
}

TEST_F(ImmediateGui, AClickOnItDoesNotReachTheCanvasBelow) {
    const auto canvas = Spawn(R"({"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
        {"name": "Below", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         "components": [{"type": "Image"}, {"type": "EventTrigger"}]}]})");
    int clicks = 0;
    const auto below = canvas->GetComponentInChildren<EventTrigger>();
    below->On(UiEventType::PointerClick).Subscribe([&](PointerEvent&) { ++clicks; });
    Show([] { Gui::Box({0, 0, 100, 50}, {}); });
    ClickGui({50, 25});
    EXPECT_EQ(clicks, 0);
    ClickGui({150, 25});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ImmediateGui, ControlsStackAndRowsWrapAtTheScreensEdge) {
    Show([] {
        {
            // The row lasts until this block closes; the controls after it stack downwards again.
            const Gui::Row row;
            for (const char* text : {"1", "2", "3", "4"}) Gui::Button(text, {200, 100});
        }
        Gui::Space(20);
        Gui::Label("5", {300, 100});
        Gui::Button("6", {200, 100});
    });
    std::vector<std::string> corners;
    for (const auto& control : Gui::Shown()) corners.push_back(ToText(control.rect.Min()));
    // The margin and the gaps are 4. Button 4 would run from 616 to 816 on a screen 720 wide, so
    // it wraps to y 4 + 100 + 4 = 108. Label 5 then sits at 108 + 100 + 4 + 20 = 232.
    EXPECT_THAT(corners, ElementsAre("(4, 4)", "(208, 4)", "(412, 4)", "(4, 108)", "(4, 232)", "(4, 336)"));
}

TEST_F(ImmediateGui, TogglesAndSlidersFollowTheMouse) {
    bool on = false;
    float angle = 90;
    Show([&] {
        on = Gui::Toggle({0, 0, 120, 30}, on);
        angle = Gui::Slider({100, 100, 200, 50}, angle, 0, 360);
        // A range without length has to give its one value, also while it is pressed, which the
        // last click of the test does.
        EXPECT_EQ(Gui::Slider({100, 200, 200, 50}, 0, 0, 0), 0);
    });
    ClickGui({10, 10});
    EXPECT_TRUE(on);
    EXPECT_EQ(angle, 90);
    ClickGui({200, 105});
    EXPECT_NEAR(angle, 180, 1);
    // The slider keeps the drag after the pointer has left it, and the value stops at the upper
    // limit.
    DragGui({200, 105}, {600, 205});
    EXPECT_EQ(angle, 360);
    ClickGui({200, 205});
}

TEST_F(ImmediateGui, AScrollViewMovesByWheelAndBarAndHidesTheRest) {
    Vector2 position{-5, 5000};
    Show([&] {
        const Gui::ScrollView view({0, 100, 218, 218}, position, {200, 1000});
        for (int i = 0; i < 10; ++i) Gui::Button({0, i * 100.f, 200, 100}, ToText(i));
    });
    // The view corrects the caller's variable. Content shows in 200 of the 218 units, so the
    // furthest position is 1000 - 200 = 800, where buttons 8 and 9 lie.
    EXPECT_EQ(position, Vector2(0, 800));
    EXPECT_THAT(GuiTexts(), ElementsAre("8", "9"));

    // The content is 200 wide, so x 209 falls in the strip beside it that holds the bar.
    DragGui({209, 285}, {209, 0});
    EXPECT_THAT(GuiTexts(), ElementsAre("0", "1"));
    // At x 500 the mouse is outside the view and the wheel moves nothing; at 100 one notch moves
    // the content by 80.
    for (const float x : {500, 100}) {
        Input::FeedMouseMove({x, 1100});
        Input::FeedMouseScroll({0, -1});
        Step();
    }
    EXPECT_EQ(position.y, 80);
    // Scrolled by 80, button 0 would span y 20 to 120. The top of the view at 100 cuts it down to
    // the last 20 units.
    EXPECT_EQ(FindGui("0").rect, (Rect{0, 100, 200, 20}));
}

TEST_F(ImmediateGui, DrawsTintedButtonsAndAnyChineseTextAndRecoversFromAFailure) {
    Screen screen;
    Show([] {
        Vector2 position;
        const Gui::ScrollView view({0, 0, 50, 50}, position, {});
        // Thrown while the view is open. The buttons drawn next reach x 300, so they would be cut
        // off if its area of 50 by 50 outlived the failed frame.
        throw Error("The panel failed");
    });
    EXPECT_EQ(TakeUnhandled(), 1);

    const GuiStyle style{.background = Texture::Solid({100, 100, 100, 255}), .fontSize = 80, .centered = true};
    Show([&] {
        Gui::Button({0, 0, 100, 100}, "一", style);
        Gui::Button({100, 0, 100, 100}, "丄", style);
        // The tint multiplies the colours of what is drawn after it: the grey of 100 becomes (0,
        // 100, 0).
        Gui::SetTint({0, 1, 0, 1});
        Gui::Button({200, 0, 100, 100}, "", style);
    });
    const auto shot = screen.Capture();
    const auto ink = [&](const Rect& area) { return CountPixels(shot, area, IsColor(235, 235, 235, 20)); };
    // One stroke across the middle; then one along the bottom, with one that stands on it.
    EXPECT_GT(ink({0, 1220, 100, 20}), 250);
    // Equal counts mean that no ink lies outside the middle band.
    EXPECT_EQ(ink({0, 1220, 100, 20}), ink({0, 1180, 100, 100}));
    EXPECT_GT(ink({100, 1180, 100, 50}), 2 * ink({100, 1230, 100, 50}));
    EXPECT_THAT(shot.At(250, 1230), IsColor(0, 100, 0));
}

TEST_F(ImmediateGui, CostsNothingWhileNothingIsDrawn) {
    Show([] { Gui::Button("Once", {200, 100}); });
    Show([] {});
    EXPECT_EQ(CountAllocations([] { Step(); }), 0u);
    EXPECT_EQ(DrawList::Current().DrawCount(), 0u);
    EXPECT_FALSE(Gui::Covers({50, 1250}));
}

}  // namespace

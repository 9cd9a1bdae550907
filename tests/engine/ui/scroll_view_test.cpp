/*
 * Checks how a ScrollView moves its content by drag, fling, wheel and scrollbar, and how it
 * behaves at its ends. The view is built from one description and stands in the middle of the
 * screen, from 260 to 460 across and 440 to 840 up. Scrolled is 0 at the top of the content and
 * grows as the content moves up, to 1000 at the end, since 1400 units pass through a window of
 * 400. Pull leaves the pointer pressed, so a test calls Release to let go.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/async/time.h"
#include "engine/ui/controls/button.h"
#include "ui_world.h"

using namespace Engine;
using namespace Testing;

namespace {

/// A view that is 200 wide and 400 high, over a content of 1400, with a bar on its right edge.
class Scrolling : public UiWorld {
protected:
    float Scrolled() const { return view->content->AnchoredPosition().y; }

    /// Presses in the view, gets the drag going, and pulls the content up by `distance`.
    static void Pull(float distance, int frames = 10) {
        Press({350, 620});
        // This first move of 20 only passes the drag threshold. The content starts to follow from
        // here, so `distance` is the whole way it travels.
        MovePointer({350, 640});
        SlidePointer({350, 640 + distance}, frames);
    }

    Ref<ScrollView> view = Spawn(R"({"name": "View", "rect": {"sizeDelta": [200, 400]},
      "components": [{"type": "Image"}, {"type": "ScrollView", "content": "Content", "viewport": "Viewport",
                      "horizontal": false, "verticalScrollbar": "Bar", "scrollbarSpacing": 5}],
      "children": [
        {"name": "Viewport", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         "components": [{"type": "RectMask"}], "children": [
          {"name": "Content", "components": [{"type": "Image"}, {"type": "Button"}],
           "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 1400]}}]},
        {"name": "Bar", "rect": {"anchorMin": [1, 0], "anchorMax": [1, 1], "pivot": [1, 0.5], "sizeDelta": [20, 0]},
         "components": [{"type": "Image"}, {"type": "Scrollbar", "direction": "TopToBottom", "handle": "Handle"}],
         "children": [{"name": "Handle", "rect": {"sizeDelta": [0, 0]}, "components": [{"type": "Image"}]}]}]})",
                                 canvas->GetTransform())
                               ->GetComponent<ScrollView>();
};

TEST_F(Scrolling, TheContentFollowsTheDragOnItsAxisAndNoButtonClicks) {
    int clicks = 0, ends = 0;
    std::vector<float> positions;
    view->content->GetComponent<Button>()->onClick.Subscribe([&] { ++clicks; });
    view->onDragEnded.Subscribe([&] { ++ends; });
    view->onValueChanged.Subscribe([&](Vector2 position) { positions.push_back(position.y); });
    view->inertia = false;
    Pull(100);
    MovePointer({400, 740});
    Release();
    // Keeps just the latest position, so that any notice sent while the view rests would show up
    // as a second entry.
    positions = {positions.back()};
    Step(10);
    EXPECT_THAT(view->content->AnchoredPosition(), Near(Vector2(0, 100)));
    // The content has moved 100 of its 1000 units.
    EXPECT_THAT(positions, testing::ElementsAre(testing::FloatEq(0.1f)));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(ends, 1);
}

TEST_F(Scrolling, AFlingCoastsInRealTimeUntilItDiesOrIsCaught) {
    // With the time scale at 0, only a fling that runs on unscaled time can move.
    Time::SetScale(0);
    Pull(200, 40);  // 300 a second.
    Release();
    StepSeconds(1);
    // Each second leaves 0.135 of the speed.
    EXPECT_NEAR(view->Velocity().y, 300 * 0.135f, 2);
    StepSeconds(3);
    EXPECT_EQ(view->Velocity().y, 0);
    // The speed falls as 300 * 0.135^t, which adds up to 300 / -ln(0.135), about 150 units beyond
    // the 200 pulled. The exact 0 above means that a small remaining speed is cut off.
    EXPECT_NEAR(Scrolled(), 200 + 300 / -std::log(0.135f), 5);

    view->SetVelocity({0, 500});
    Press({350, 620});
    EXPECT_EQ(view->Velocity().y, 0);
}

TEST_F(Scrolling, TheEndsStretchStopOrGiveWay) {
    // Each case gives the offset while the pull of -200 is held and the offset after the release.
    // Unrestricted has to come last, because it leaves the content at -200 and the next pull would
    // start from there.
    const std::tuple<MovementType, float, float> cases[] = {
        {MovementType::Elastic, -86.275f, 0}, {MovementType::Clamped, 0, 0}, {MovementType::Unrestricted, -200, -200}};
    view->inertia = false;
    for (const auto& [type, held, settled] : cases) {
        view->movementType = type;
        Pull(-200);
        EXPECT_NEAR(Scrolled(), held, 0.01) << EnumName(type);
        Release();
        StepSeconds(1);
        EXPECT_NEAR(Scrolled(), settled, 0.001) << EnumName(type);
    }
}

TEST_F(Scrolling, AFlingPastTheEndAndContentThatShrinksComeBack) {
    // At this speed the content would coast about 3000 units, far past the end at 1000.
    view->SetVelocity({0, 6000});
    StepSeconds(2);
    EXPECT_NEAR(Scrolled(), 1000, 0.001);
    EXPECT_EQ(view->Velocity().y, 0);

    view->movementType = MovementType::Clamped;
    view->content->SetSizeDelta({0, 100});
    Step();
    EXPECT_NEAR(Scrolled(), 0, 0.001);
    // Content shorter than the view has no way to scroll, and the normalized position must still
    // be a plain 0.
    EXPECT_EQ(view->NormalizedPosition(), Vector2(0));
}

TEST_F(Scrolling, TheWheelAndTheBarMoveTheContentAndTheBarFollows) {
    view->movementType = MovementType::Clamped;
    // Leaves 1600 - 400 = 1200 units to scroll.
    view->content->SetSizeDelta({0, 1600});
    const Ref<SceneObject> handle = view->verticalScrollbar->handle->Owner();
    TurnWheel({350, 620}, {0, -10});
    EXPECT_EQ(Scrolled(), 400);
    // The handle takes 400 / 1600 of the bar, so 100 units, and has 300 left to travel. At 400 of
    // 1200 it is 100 below the top: 840 - 100 - 100 = 640.
    EXPECT_THAT(Place(handle), IsAt(440, 640, 20, 100));

    // Moving the handle down by 50 of its 300 scrolls 50 / 300 * 1200 = 200 further.
    Drag({450, 730}, {450, 680});
    EXPECT_NEAR(Scrolled(), 600, 0.01);
    Tap({450, 445});
    EXPECT_NEAR(Scrolled(), 1200, 0.01);
    TurnWheel({350, 620}, {0, 99});
    EXPECT_NEAR(Scrolled(), 0, 0.01);
}

TEST_F(Scrolling, ABarThatIsNotNeededGivesItsRoomToTheViewport) {
    view->scrollbarVisibility = ScrollbarVisibility::AutoHideAndExpandViewport;
    Step();
    // The bar of 20 and the spacing of 5 come off the width of 200.
    EXPECT_EQ(view->viewport->Size().x, 175);
    // Content exactly as high as the view already counts as needing no bar.
    view->content->SetSizeDelta({0, 400});
    Step();
    EXPECT_FALSE(view->verticalScrollbar->Owner().ActiveSelf());
    EXPECT_EQ(view->viewport->Size().x, 200);
}

/// Jumps its content back by 300 whenever it is that far on, as a view that recycles its cells does.
class Treadmill : public ScrollView {
public:
    float jumped = 0;

private:
    void OnContentMoved() override {
        // Loops because one move may pass 300 more than once. The sum in `jumped` lets a test
        // recover the whole distance.
        for (; content->AnchoredPosition().y >= 300; jumped += 300) ShiftContent({0, -300});
    }
};

TEST_F(Scrolling, ShiftedContentUpsetsNeitherTheDragNorTheVelocity) {
    const auto treadmill = view->Owner().AddComponent<Treadmill>();
    treadmill->content = view->content;
    // Both components share one object and one content, so the plain view is switched off to leave
    // the drag to the treadmill.
    view->SetEnabled(false);
    Pull(620, 62);
    EXPECT_NEAR(treadmill->jumped + Scrolled(), 620, 0.01);
    // A step of 10 in each of 62 frames is 600 a second; a jump of -300 counted as movement would
    // spoil that figure.
    EXPECT_NEAR(treadmill->Velocity().y, 600, 1);
}

}  // namespace

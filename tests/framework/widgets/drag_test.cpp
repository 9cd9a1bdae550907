/*
 * Checks three views that follow a drag and then glide or snap: layers that scroll at different
 * rates, a ring with a front and a back row, and a straight row. The fixture builds a view, drags
 * it with or without speed left at the release, and reads back positions. Ring and row report each
 * child they create and each change of highlight, which the fixture collects for the tests. The
 * expected positions follow from the widths and spacings set up in the test.
 */
#include "engine/ui/ui_world.h"
#include "framework/widgets/drag/ui_parallax_animation.h"
#include "framework/widgets/drag/ui_round_animation.h"
#include "framework/widgets/drag/ui_scroll_animation.h"

namespace {

using namespace Engine;
using namespace Testing;
using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::Pointwise;

class DragViews : public UiWorld {
protected:
    /// The last step of the drag is all of `distance`, or with `flick` off it is 0.
    static void DragBy(float distance, bool flick) {
        Press({360, 600});
        MovePointer({360, 620});
        MovePointer({360 + distance, 620});
        // This last move is vertical, so the final horizontal step is 0 and the release gives no
        // glide.
        if (!flick) MovePointer({360 + distance, 621});
        Release();
    }

    Ref<UIParallaxAnimation> Parallax(std::initializer_list<float> widths, float main) {
        const auto object = Panel({0, 500, 720, 200});
        for (const float width : widths) {
            // The layers are in place before the component is added. Pivot and position 0 make an
            // x of 0 mean that the left edges meet.
            const auto layer = Box({0, 0, width, 200}, object)->GetRectTransform();
            layer->SetPivot({0, 0});
            layer->SetAnchoredPosition({0, 0});
        }
        const auto view = object->AddComponent<UIParallaxAnimation>();
        view->ScreenWidth = 720;
        view->ParallaxWidth = main;
        Step();
        return view;
    }
    static std::vector<float> Layers(Ref<UIParallaxAnimation> view) {
        std::vector<float> places;
        for (const ParallaxData& layer : view->GetAllParallaxData())
            places.push_back(layer.Transform->AnchoredPosition().x);
        return places;
    }

    /// A view 1000 wide, whose children are kept in `children`.
    template <class View>
    Ref<View> Items() {
        const auto view = Panel({0, 500, 1000, 200})->AddComponent<View>();
        view->SetCreateCallback([this](Ref<SceneObject> child, int index, int reload) {
            // Children are expected in order from 0. When a reload starts again at 0, the resize
            // drops the references to the old ones.
            children.resize(index);
            children.emplace_back(child->GetTransform());
            tag = reload;
        });
        view->SetHighlightCallback([this](int index) { highlights.push_back(index); });
        return view;
    }

    std::vector<Ref<Transform>> children;
    std::vector<int> highlights;
    int tag = 0;
};

TEST_F(DragViews, AFlickGlidesOnByItsCappedLastStep) {
    const auto view = Parallax({4720, 2720}, 4720);
    DragBy(-100, true);
    StepSeconds(1.4);
    // The second layer can move 2720 - 720 = 2000 against 4000 for the first, so it goes half as
    // far.
    EXPECT_THAT(Layers(view), Pointwise(FloatNear(0.05f), {-784.36f, -392.18f}));
    DragBy(84, false);
    StepSeconds(1.4);
    // Without a flick just the drag itself counts: -784.36 + 84 = -700.36.
    EXPECT_NEAR(Layers(view)[0], -700.36, 0.05);
    for (const float rate : {1.f, 7.f, -1.f, 0.f, NAN}) EXPECT_TRUE(std::isfinite(view->GlideDistance(37.5f, rate)));
}

TEST_F(DragViews, AnEdgeEndsAGlideOnlyInItsFirstHalf) {
    const auto view = Parallax({1440}, 1440);
    // The layer can move by 720. The first glide meets the edge after 36% of its 2000 and ends.
    // The second starts from there and meets the other edge after 80% of its 900, so it runs on.
    for (const auto& [distance, goesOn] : {std::pair{-2000.f, false}, {900.f, true}}) {
        view->ScrollTo(distance, 1);
        StepSeconds(0.9);
        EXPECT_EQ(view->IsScrolling(), goesOn);
    }
}

TEST_F(DragViews, ParallaxFocusesAPointOfAnyLayer) {
    const auto view = Parallax({720, 1440, 1080, 300}, 1440);
    view->Focus({800, 0}, 0);
    // To bring 800 to the middle of a 720 wide screen the main layer moves by 360 - 800 = -440.
    // The 1080 wide layer has half its range and moves by -220.
    EXPECT_THAT(Layers(view), ElementsAre(0, -440, -220, 0));
    // Layers are counted from 0, so 2 is the one 1080 wide. It needs -100, which puts the main
    // layer at -200.
    view->Focus(2, {460, 0}, 0);
    view->Focus(4, {100, 0}, 0);  // A layer that never moves.
    view->Focus(9, {100, 0}, 0);
    EXPECT_THAT(Layers(view), ElementsAre(0, -200, -100, 0));
    view->Roam(400, 900, 0);
    // Roam first jumps to its start, 360 - 400 = -40, and reaches the end, 360 - 900 = -540, with
    // the next step.
    EXPECT_EQ(Layers(view)[1], -40);
    Step(1, 0);
    EXPECT_EQ(Layers(view)[1], -540);
}

TEST_F(DragViews, TheRingHasAFrontAndABackRowAndTurnsTheShorterWay) {
    const auto ring = Items<UIRoundAnimation>();
    ring->BackCurve = Curve::Constant(0.5f);
    const auto hero = Box({}, ring->Owner(), "RootSpine");
    ring->ReloadData(10, false);
    Step();
    // In a ring of ten, child 8 is two places left of child 0 at 200 each, and child 5 is
    // opposite, in the back row.
    EXPECT_THAT(children[8]->LocalPosition(), Near(Vector3(-400, -100, 0)));
    EXPECT_THAT(children[5]->LocalPosition(), Near(Vector3(0, 120, 0)));
    EXPECT_THAT(children[5]->LocalScale(), Near(Vector3(0.5f, 0.5f, 1)));
    EXPECT_EQ(children[0]->SiblingIndex(), 10);
    // The hero stands among the siblings with six children before it and four after it, of which
    // child 0 is the last.
    EXPECT_EQ(hero->GetTransform().SiblingIndex(), 6);

    EXPECT_FLOAT_EQ(ring->SetFocus(7, true), 1);
    EXPECT_FALSE(ring->CheckFocus(7));
    StepSeconds(1.1);
    EXPECT_TRUE(ring->CheckFocus(7));
    // From 0 to 7 is three steps back through 9 and 8, against seven forward.
    EXPECT_THAT(highlights, ElementsAre(0, 9, 8, 7));
    // 130 of the 200 between items is past the half, so the ring turns by one, from 7 to 8.
    DragBy(-130, false);
    StepSeconds(1.4);
    EXPECT_THAT(children[8]->LocalPosition(), Near(Vector3(0, -100, 0)));
}

TEST_F(DragViews, AReloadReplacesTheRingAndPlaysItsIntro) {
    const auto ring = Items<UIRoundAnimation>();
    const auto hero = Box({}, ring->Owner(), "RootSpine");
    ring->ReloadData(3, false);
    Step();
    const int oldTag = tag;
    ring->ReloadData(10, true);
    // A component that arrives with the tag of an earlier load is dropped, so a slow load cannot
    // end up on a new item.
    ring->AddComp(oldTag, 0, "late");
    ring->AddComp(tag, 1, "kept");
    EXPECT_FALSE(ring->GetComp(0));
    EXPECT_EQ(ring->GetComp(1).As<std::string>(), "kept");
    StepSeconds(0.25);
    // Ten new children and the hero: the three old ones are gone, and the hero, which the ring did
    // not create, has stayed.
    EXPECT_EQ(ring->GetTransform().ChildCount(), 11);
    EXPECT_TRUE(hero);
    EXPECT_NEAR(children[0]->LocalScale().x, 0.5, 0.001);
    StepSeconds(0.3);
    EXPECT_EQ(children[0]->LocalScale().x, 1);
    EXPECT_THAT(children[1]->LocalPosition(), Near(Vector3(200, -100, 0)));
}

TEST_F(DragViews, TheRowSnapsHalvesToEvenAndStopsAtItsEnds) {
    const auto row = Items<UIScrollAnimation>();
    row->AdaptNum = 10;
    row->MinScale = 0.5f;
    row->MaxY = 20;
    row->ReloadData(6);
    Step();
    // Items are 100 apart. -250 is 2.5 items and rounds to the even 2, then 2 + 1.5 = 3.5 rounds
    // to 4, and 4 + 3.4 is beyond the end and stops at 5.
    for (const auto& [distance, focus] : {std::pair{-250.f, 2}, {-150.f, 4}, {-340.f, 5}}) {
        DragBy(distance, false);
        StepSeconds(1.4);
        EXPECT_EQ(row->GetFocus(), focus);
        EXPECT_THAT(children[focus]->LocalPosition(), Near(Vector3(0)));
    }
    // Two places from the focus, child 3 stands at -200 with the full MaxY and the smallest scale.
    EXPECT_THAT(children[3]->LocalPosition(), Near(Vector3(-200, 20, 0)));
    EXPECT_EQ(children[3]->LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(row->SetFocus(5, true), 0.01f);
}

TEST_F(DragViews, ZeroSizesAndTimesGiveNoNaN) {
    const auto ring = Items<UIRoundAnimation>();
    const auto row = Items<UIScrollAnimation>();
    ring->TopNum = 0;
    // 500 is half of the view's width of 1000. Together with the zero counts and durations this
    // provokes divisions by zero.
    ring->MarginX = row->MarginX = 500;
    ring->AnimationDuration = row->AnimationDuration = 0;
    ring->ReloadData(1, false);
    row->ReloadData(2);
    Step();
    DragBy(50, true);
    ring->SetFocus(3, true);
    Step(2);
    for (const auto& transform : canvas->Owner().GetComponentsInChildren<Transform>()) {
        // The sum is finite only if both lengths are, so one NaN or infinite part in any transform
        // below the canvas is enough to fail.
        EXPECT_TRUE(std::isfinite(Length(transform->LocalPosition()) + Length(transform->LocalScale())));
    }
}

}  // namespace

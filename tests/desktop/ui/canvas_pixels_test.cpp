/*
 * Draws panels, sprites, masks and text on a screen of 200 by 200 pixels and checks the pixels
 * that come out. Rectangles and screenshots share one system of pixels, counted from the lower
 * left corner. Look steps a frame before it captures, so changes made since the last picture are
 * in the new one. Many checks count the pixels of one colour, which turns overlap, clipping and
 * position into areas.
 */
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/rect_mask.h"
#include "engine/ui/text/text_symbols.h"
#include "engine/ui/ui_world.h"
#include "engine/ui/visuals/text.h"
#include "support/pixels/screen.h"

using namespace Engine;
using namespace Testing;

namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

class CanvasPixels : public UiWorld {
protected:
    CanvasPixels() { Application::Host().screenSize = {200, 200}; }

    Ref<SceneObject> Paint(Rect rect, Color color, Ref<SceneObject> parent = {}) const {
        const auto panel = Panel(rect, parent);
        panel->GetComponent<Image>()->SetColor(color);
        return panel;
    }

    Desktop::Screenshot Look() {
        Step();
        return screen_.Capture();
    }

private:
    Screen screen_;
};

TEST_F(CanvasPixels, LaterGraphicsCoverEarlierOnesUnlessACanvasSortsItself) {
    const auto red = Paint({0, 0, 100, 100}, kRed);
    Paint({20, 20, 60, 60}, kGreen, red);
    const auto blue = Paint({50, 0, 100, 100}, kBlue);
    // At (60, 50) red, its child green and blue overlap; (30, 50) is outside blue, which starts at
    // x = 50.
    auto shot = Look();
    EXPECT_THAT(shot.At(30, 50), IsColor(0, 255, 0));
    EXPECT_THAT(shot.At(60, 50), IsColor(0, 0, 255));

    blue->AddComponent<CanvasGroup>()->alpha = 0.5f;
    EXPECT_THAT(Look().At(60, 50), IsColor(0, 128, 128));

    // A canvas of its own lifts red together with its child above blue; (90, 50) is past the edge
    // of green at 80.
    const auto own = red->AddComponent<Canvas>();
    own->SetOverrideSorting(true);
    own->SetSortingOrder(1);
    shot = Look();
    EXPECT_THAT(shot.At(60, 50), IsColor(0, 255, 0));
    EXPECT_THAT(shot.At(90, 50), IsColor(255, 0, 0));
}

TEST_F(CanvasPixels, ARendererSortsBetweenTheCanvasesOfItsCamera) {
    canvas->SetMode(CanvasMode::Camera);
    canvas->SetCamera(Make<Camera>());
    Paint({0, 0, 200, 200}, kRed);
    const auto front = Paint({100, 0, 100, 200}, kBlue)->AddComponent<Canvas>();
    front->SetOverrideSorting(true);
    front->SetSortingOrder(2);
    const auto effect = Box({100, 100, 0, 0})->AddComponent<SpriteRenderer>();
    effect->SetSprite(std::make_shared<Sprite>(Texture::Solid({0, 255, 0, 255})));
    // The sprite comes out 40 pixels square round (100, 100). Order 1 puts it over the red canvas
    // and under the blue one, which hides it from x = 100 on, so 20 by 40 are left.
    effect->GetTransform().SetLocalScale(Vector3(40 * 100));
    effect->SetSortingOrder(1);
    const auto shot = Look();
    EXPECT_EQ(CountPixels(shot, {0, 0, 200, 200}, IsColor(0, 255, 0)), 20 * 40);
    EXPECT_EQ(CountPixels(shot, {0, 0, 200, 200}, IsColor(0, 0, 255)), 100 * 200);
}

TEST_F(CanvasPixels, MasksInsideEachOtherCutToThePixel) {
    const auto outer = Box({20, 20, 100, 100});
    const auto inner = Box({70, 60, 100, 100}, outer);
    outer->AddComponent<RectMask>();
    inner->AddComponent<RectMask>();
    const auto green = Paint({-200, -200, 400, 400}, kGreen, inner);
    // The outer mask spans 20 to 120 both ways and the inner one, placed from the outer's corner,
    // 90 to 190 by 80 to 180; they share 90 to 120 by 80 to 120. The second count finds the full
    // number in just that area.
    const auto count = [&](Rect area) { return CountPixels(Look(), area, IsColor(0, 255, 0)); };
    EXPECT_EQ(count({0, 0, 200, 200}), 30 * 40);
    EXPECT_EQ(count({90, 80, 30, 40}), 30 * 40);

    // The right edge moves from 120 to 130, which widens the shared area to 40.
    outer->GetRectTransform()->SetOffsets({20, 20}, {130, 120});
    EXPECT_EQ(count({0, 0, 200, 200}), 40 * 40);
    // A canvas that sorts itself also escapes the masks above it, so green fills the screen.
    green->AddComponent<Canvas>()->SetOverrideSorting(true);
    EXPECT_EQ(count({0, 0, 200, 200}), 200 * 200);
}

TEST_F(CanvasPixels, TextShowsItsGlyphsColoursAndSymbols) {
    Paint({0, 0, 200, 200}, Color::Black());
    Make<TextSymbols>()->Add("gem", std::make_shared<Sprite>(Texture::Solid({0, 0, 255, 255})));
    const auto text = Box({0, 50, 200, 100})->AddComponent<Text>();
    text->SetFontSize(50);
    text->SetAlignment(Alignment::Left);
    text->SetColor(kGreen);
    // Four signs, 50 pixels wide, stand side by side: the ring from x = 0, the red one from 50,
    // the symbol from 100 and the L from 150.
    text->SetText("口<color=#FF0000>上</color><symbol=gem>L");
    const auto shot = Look();
    const auto green = IsColor(0, 255, 0, 60), red = IsColor(255, 0, 0, 60);

    EXPECT_GT(CountPixels(shot, {0, 70, 50, 60}, green), 300);
    EXPECT_EQ(CountPixels(shot, {15, 92, 20, 16}, green), 0) << "a ring, hollow in the middle";
    // The red sign has its long stroke at the bottom, and y counts upwards, so the band from 70
    // must hold more of it than the one from 112.
    EXPECT_GT(CountPixels(shot, {50, 70, 50, 18}, red), 3 * CountPixels(shot, {50, 112, 50, 18}, red)) << "upright";
    EXPECT_EQ(CountPixels(shot, {100, 50, 50, 100}, IsColor(0, 0, 255)), 50 * 50);
    EXPECT_GT(CountPixels(shot, {150, 70, 13, 60}, green), 2 * CountPixels(shot, {163, 70, 13, 60}, green))
        << "not mirrored";
    EXPECT_EQ(CountPixels(shot, {0, 130, 200, 70}, IsColor(0, 0, 0)), 200 * 70);
}

}  // namespace

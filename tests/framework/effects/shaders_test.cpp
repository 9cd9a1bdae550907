/*
 * Renders the effects with the sample's materials and checks the captured screen. Each test builds
 * its nodes with the fixture, calls `Draw`, and measures the rectangle that one colour covers. On
 * the fixture's screen a canvas unit is a pixel, so a 100 x 100 node in the middle covers 310 to
 * 410 across and 590 to 690 up. Colours are chosen so that the expected one appears only if tint,
 * clip and blending all took effect.
 */
#include <filesystem>

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/resources.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/visuals/text.h"
#include "framework/effects/materials/mask_image.h"
#include "framework/effects/materials/qie_bian_material.h"
#include "framework/effects/mesh/rect_mask_2d_effect.h"
#include "framework/effects/sorting/list_item_mask_helper.h"
#include "screen_fixture.h"
#include "support/pixels/screen.h"

namespace {

using namespace Engine;
using namespace Testing;

/// The effects with the sample's shaders, in pixels.
class EffectShaders : public ScreenFixture {
protected:
    // The link makes paths such as "Assets/DynamicRes/..." resolve inside the test's data
    // directory. Creating it throws if the name is already taken, so the directory has to start
    // without one.
    EffectShaders() { std::filesystem::create_directory_symlink(MAIN_PACKAGE "/Assets", data.Path("Assets")); }

    // Draws what the scene holds now, so any change must be made before the call. An error in the
    // log fails the test here, even when the pixels would look right. The check is an EXPECT
    // because an ASSERT cannot be used in a function that returns a value.
    Desktop::Screenshot Draw() {
        Step(2);
        Desktop::Screenshot shot = screen.Capture();
        EXPECT_THAT(log.Errors(), testing::IsEmpty());
        return shot;
    }

    /// The smallest rectangle around the pixels of one colour.
    static Rect Extent(const Desktop::Screenshot& shot, Color32 color) {
        // Starts as an inside-out rectangle that the first match replaces.
        Vector2Int min(shot.width, shot.height), max(0);
        for (int i = 0; i < std::ssize(shot.pixels); ++i) {
            const Color32 pixel = shot.pixels[i];
            // The three channel differences together may reach 6, which absorbs rounding. Alpha is
            // ignored.
            if (std::abs(pixel.r - color.r) + std::abs(pixel.g - color.g) + std::abs(pixel.b - color.b) > 6) continue;
            const int x = i % shot.width, y = i / shot.width;
            min = {std::min(min.x, x), std::min(min.y, y)};
            // The maximum is exclusive, so a single pixel gives a size of 1 x 1.
            max = {std::max(max.x, x + 1), std::max(max.y, y + 1)};
        }
        // A match sets `max.x` to at least 1, so 0 means that the colour was not found.
        return max.x == 0 ? Rect{} : Rect::FromMinMax(min, max);
    }

    /// Opaque white between two columns, clear elsewhere.
    static std::shared_ptr<Texture> Stripe(int from, int to) {
        // The texture is 100 columns wide, like the images it is stretched over, so a column is
        // one pixel on the screen.
        auto texture = std::make_shared<Texture>(100, 1);
        texture->Write(from, 0, to - from, 1, Bytes(4 * (to - from), 255));
        return texture;
    }

    static constexpr Color32 kWhite{255, 255, 255, 255}, kOrange{255, 128, 0, 255};
    Screen screen;
};

TEST_F(EffectShaders, TheOutlineSurroundsAnUnchangedGlyphAtAnyScaleAndAngle) {
    // The transparent letters are laid out only to fill the atlas. The outline samples beyond its
    // glyph's edges, and a stray sample of a neighbour would add orange outside the rim.
    AddWith<Text>("{'type': 'Text', 'text': 'MWM', 'fontSize': 80, 'color': '#00000000'}");  // Neighbours in the atlas.
    const auto outline = AddWith<TextOutLine>(R"({'type': 'Text', 'text': 'H', 'fontSize': 80, 'alignment': 'Center'},
        {'type': 'TextOutLine', 'effectColor': '#FF8000', 'effectDistance': 4,
         'effectMat': 'Assets/DynamicRes/Materials/TextOutline.mat'})");
    // `text` scales the node and `screen` scales the window, so the rims should be 4, 8, 2 and 8
    // pixels wide. The last case turns the glyph by a quarter.
    const struct {
        float text, screen, turn;
    } scales[] = {{1, 1, 0}, {2, 1, 0}, {1, 0.5f, 0}, {2, 1, 90}};
    for (const auto& scale : scales) {
        outline->GetTransform().SetLocalScale({scale.text, scale.text, 1});
        outline->GetTransform().SetLocalEulerAngles({0, 0, scale.turn});
        Application::Host().screenSize = Vector2(720, 1280) * scale.screen;
        // The bare glyph is measured first, under the same scale and angle, so that it can be
        // compared with the outlined one.
        outline->SetEnabled(false);
        const Rect glyph = Extent(Draw(), kWhite);
        outline->SetEnabled(true);
        const Desktop::Screenshot shot = Draw();
        const Rect rim = Extent(shot, kOrange);

        // A glyph that was not drawn would measure as empty both times and pass the next
        // comparison.
        ASSERT_GT(glyph.height, 20);
        EXPECT_EQ(Extent(shot, kWhite), glyph);
        const float width = 4 * scale.text * scale.screen;
        for (const float side :
             {glyph.x - rim.x, glyph.y - rim.y, (rim.Max() - glyph.Max()).x, (rim.Max() - glyph.Max()).y}) {
            EXPECT_NEAR(side, width, 1);
        }
    }
}

TEST_F(EffectShaders, TheOutlineIsClippedAndFadesWithItsText) {
    const auto outline = AddWith<TextOutLine>(R"({'type': 'Text', 'text': '田', 'fontSize': 80, 'alignment': 'Center'},
        {'type': 'CanvasGroup'}, {'type': 'TextOutLine', 'effectColor': '#FF8000', 'effectDistance': 30,
         'effectMat': 'Assets/DynamicRes/Materials/TextOutline.mat'})");
    // The distance of 30 lets orange reach all edges of the 40 x 30 window, so its extent is the
    // window itself: 360 - 20 = 340 and 640 - 15 = 625.
    outline->SetMask(Add("{'name': 'Window', 'rect': {'sizeDelta': [40, 30]}}")->GetRectTransform());
    EXPECT_EQ(Extent(Draw(), kOrange), (Rect{340, 625, 40, 30}));
    outline->GetComponent<CanvasGroup>()->alpha = 0.5f;
    // Half of (255, 128, 0) over black is (128, 64, 0).
    EXPECT_EQ(Extent(Draw(), {128, 64, 0, 255}), (Rect{340, 625, 40, 30}));
}

TEST_F(EffectShaders, TheClipEffectTintsClipsAndGreys) {
    // The image is blue because a tint that multiplied would turn it black; orange proves that the
    // tint replaces the colour.
    const auto effect = AddWith<Framework::utils::RectMask2DEffect>(R"({'type': 'Image', 'color': '#0000FF'},
        {'type': 'RectMask2DEffect', 'effectColor': '#FF8000', 'effectMat': 'Assets/DynamicRes/Materials/ClipTint.mat'})");
    EXPECT_EQ(Extent(Draw(), kOrange), (Rect{310, 590, 100, 100}));
    effect->IsGray = true;
    effect->SetMask(Add("{'name': 'Window', 'rect': {'anchoredPosition': [70, -20]}}")->GetRectTransform());
    // Orange has the luma 0.299 x 255 + 0.587 x 128, about 151. The window spans 380 to 480 and
    // 570 to 670, which leaves 30 x 80 of the image.
    EXPECT_EQ(Extent(Draw(), {151, 151, 151, 255}), (Rect{380, 590, 30, 80}));
}

TEST_F(EffectShaders, EachMaskedImageHasAMaskOfItsOwn) {
    // Continues the `Image` object that each caller opens, then closes it. Both images name the
    // same material file, so a mask written into a shared material would show up on both.
    const std::string rest = "'material': 'Assets/DynamicRes/Materials/MaskedImage.mat'}, {'type': 'MaskImage'}";
    const auto white = AddWith<MaskImage>("{'type': 'Image', " + rest);
    const auto orange = AddWith<MaskImage>("{'type': 'Image', 'color': '#FF8000', " + rest);
    white->MaskTexture = Stripe(0, 30);
    white->Refresh();
    orange->MaskTexture = Stripe(60, 80);
    // Both ways of applying a mask are covered, `Refresh` above and `RefreshMask` here. Columns 60
    // to 80 land on 370 to 390.
    orange->RefreshMask();
    const Desktop::Screenshot shot = Draw();
    EXPECT_EQ(Extent(shot, kWhite), (Rect{310, 590, 30, 100}));
    EXPECT_EQ(Extent(shot, kOrange), (Rect{370, 590, 20, 100}));
}

TEST_F(EffectShaders, ARendererIsSortedOverItsCanvasAndCutOffAtTheListsEdge) {
    const auto camera = Make<Camera>();
    canvas->SetCamera(camera);
    canvas->SetMode(CanvasMode::Camera);
    // The red image and the renderer's green (0, 128, 0) add up to orange, so orange appears only
    // where the renderer is drawn over the image.
    AddWith<Image>("{'type': 'Image', 'color': '#FF0000'}");
    const auto glow = AddWith<SpriteRenderer>(R"({'type': 'ListItemMaskHelper', 'Renderers': ['.']},
        {'type': 'SpriteRenderer', 'color': '#008000', 'material': 'Assets/DynamicRes/Materials/ClippedParticle.mat'})");
    glow->SetSprite(std::make_shared<Sprite>(Texture::Solid(kWhite)));
    // A texel now covers 200 units, more than the image, so the image's edges decide where orange
    // ends.
    glow->GetSprite()->pixelsPerUnit = 1.f / 200;
    EXPECT_EQ(Extent(Draw(), kOrange), Rect{}) << "behind the canvas";

    // One above the canvas's order of 100.
    glow->SetSortingOrder(101);
    EXPECT_EQ(Extent(Draw(), kOrange), (Rect{310, 590, 100, 100}));
    const auto helper = glow->GetComponent<ListItemMaskHelper>();
    helper->Mask = Add("{'name': 'Window', 'rect': {'anchoredPosition': [70, -20]}}")->GetRectTransform();
    // The mask is handed to the renderer by this call, so it has to follow the assignment. The cut
    // is the same 30 x 80 as for the clip effect.
    helper->DoMask();
    EXPECT_EQ(Extent(Draw(), kOrange), (Rect{380, 590, 30, 80}));
}

TEST_F(EffectShaders, NoiseFieldsAreReadOnceAndThenSplitTheChannels) {
    const auto noise =
        AddWith<QieBianMaterial>(R"({'type': 'Image', 'material': 'Assets/DynamicRes/Materials/ChannelNoise.mat'},
        {'type': 'QieBianMaterial', '_NoiseStrength': 9})");
    noise->GetComponent<Image>()->SetSprite(std::make_shared<Sprite>(Stripe(40, 60)));
    // Counts pixels that kept only red or only blue, which a white stripe yields once its channels
    // are sampled at different places.
    const auto split = [](const Desktop::Screenshot& shot) {
        return CountPixels(shot, {310, 590, 100, 100}, testing::AnyOf(IsColor(255, 0, 0), IsColor(0, 0, 255)));
    };
    const Desktop::Screenshot calm = Draw();
    EXPECT_EQ(Extent(calm, kWhite), (Rect{350, 590, 20, 100}));
    // The 9 in the template has no effect: at the start the fields take over the material's
    // values, and there the strength is 0.
    EXPECT_EQ(split(calm), 0);
    EXPECT_EQ(noise->_Segment, 12);

    // From now on the direction is reversed, and fields are written to the material before each
    // draw. Flags and integers arrive as floats.
    noise->_NoiseStrength = 0.2f;
    noise->_UseUIAlphaClip = true;
    noise->_StencilComp = 8;
    const Desktop::Screenshot noisy = Draw();
    EXPECT_GT(split(noisy), 500);
    EXPECT_EQ(noise->mat->GetFloat("_UseUIAlphaClip"), 1);
    EXPECT_EQ(noise->mat->GetFloat("_StencilComp"), 8);
    // The loaded asset still has 0, so the component writes to a copy of its own.
    EXPECT_EQ(
        Resources::Library().Load<Material>("Assets/DynamicRes/Materials/ChannelNoise.mat")->GetFloat("_NoiseStrength"),
        0);

    noise->_NoiseSeed = 1;
    EXPECT_TRUE(Draw().pixels != noisy.pixels);
}

}  // namespace

/*
 * Draws small scenes and compares the pixels of the screen with colours worked out by hand. The
 * fixture maps one world unit to one pixel, so positions, sizes and pixel counts can be read off
 * directly. A test sets up squares, cameras or batches, then calls `Shoot`, which steps the world
 * once and captures the result; changes show only in the next shot. Colours are given as fractions
 * of 1 and checked as bytes, so 0.2 is expected as 51.
 */
#include "engine/base/application.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/resources.h"
#include "support/pixels/screen.h"
#include "support/world.h"

using namespace Engine;
using namespace Testing;

namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

/// A screen of 100 by 100 pixels, on which a world unit is one pixel and the origin is the bottom left corner.
class Painting : public World {
protected:
    Painting() {
        Application::Host().screenSize = {100, 100};
        // This is half the height: 50 above and 50 below the camera at (50, 50) cover exactly 0 to
        // 100.
        camera->orthographicSize = 50;
        camera->GetTransform().SetPosition({50, 50, -10});
    }

    static Ref<SpriteRenderer> Square(Color color, Vector3 centre = {50, 50, 0}, float side = 40) {
        const auto renderer = Make<SpriteRenderer>();
        // White, so that the renderer's colour reaches the screen unchanged.
        renderer->SetSprite(std::make_shared<Sprite>(Texture::Solid({255, 255, 255, 255})));
        renderer->SetColor(color);
        renderer->GetTransform().SetPosition(centre);
        // The sprite of a solid texture is a hundredth of a unit wide, so a side of 40 needs a
        // scale of 4000.
        renderer->GetTransform().SetLocalScale(Vector3(side * 100));
        return renderer;
    }

    std::shared_ptr<Material> MaterialOf(std::string_view shader) {
        // A new name for each shader, so that a library which keeps what it has loaded cannot
        // return an earlier one.
        const std::string location = Format("{0}.shader", ++shaders);
        data.Write(location, shader);
        return std::make_shared<Material>(Resources::Library().Load<Shader>(location));
    }

    Desktop::Screenshot Shoot() {
        Step();
        return screen.Capture();
    }

    Screen screen;
    Ref<Camera> camera = Make<Camera>();
    int shaders = 0;
};

// Each change lifts one square by a stronger rule than the last. Red wins at first because z 1 is
// nearer to the camera at z -10 than z 2; then green's order beats distance, and red's layer beats
// that order. Disabling red shows that green was still there underneath.
TEST_F(Painting, LayerGoesBeforeOrderAndOrderBeforeDistance) {
    const auto red = Square(kRed, {50, 50, 1});
    const auto green = Square(kGreen, {50, 50, 2});
    EXPECT_THAT(Shoot().At(50, 50), IsColor(255, 0, 0));
    green->SetSortingOrder(1);
    EXPECT_THAT(Shoot().At(50, 50), IsColor(0, 255, 0));
    red->SetSortingLayerName("BT_MASK_LAYER");
    EXPECT_THAT(Shoot().At(50, 50), IsColor(255, 0, 0));
    red->SetEnabled(false);
    EXPECT_THAT(Shoot().At(50, 50), IsColor(0, 255, 0));
}

TEST_F(Painting, CamerasStackByDepthAndSeeTheirOwnLayers) {
    camera->cullingMask = 1 << 5;
    // Without a background colour this camera does not clear the screen, so the picture of the
    // camera below stays visible.
    camera->backgroundColor.reset();
    const auto below = Make<Camera>();
    below->orthographicSize = 50;
    below->GetTransform().SetPosition({50, 50, -10});
    below->depth = -1;
    below->cullingMask = 1;
    below->backgroundColor = kBlue;
    Square(kRed, {50, 50, 0}, 20)->Owner().SetLayer(5);
    // The high order does not lift green over red, because the camera that sees layer 0 draws
    // first. Red keeps its 400 pixels, and green shows 1600 - 400 = 1200.
    Square(kGreen)->SetSortingOrder(100);

    const auto shot = Shoot();
    EXPECT_EQ(CountPixels(shot, {0, 0, 100, 100}, IsColor(255, 0, 0)), 20 * 20);
    EXPECT_EQ(CountPixels(shot, {0, 0, 100, 100}, IsColor(0, 255, 0)), 40 * 40 - 20 * 20);
    EXPECT_THAT(shot.At(5, 5), IsColor(0, 0, 255));
}

TEST_F(Painting, ImagesStayUprightThroughAFileAndFollowTheirTexture) {
    // Centred on the top edge, the square covers only the upper half of the screen. The saved
    // image is thus red above and black below, which would betray a vertical flip.
    const auto top = Square(kRed, {50, 100, 0}, 100);
    Shoot().SavePng(data.Path("half.png"));
    const auto sprite = Resources::Library().Load<Sprite>("half.png");
    top->SetSprite(sprite);
    top->SetColor(Color::White());
    top->GetTransform().SetPosition({50, 50, 0});
    // The loaded image is 100 pixels wide, one unit, so a scale of 100 fills the screen.
    top->GetTransform().SetLocalScale(Vector3(100));
    // Blue tells the black half of the image from an empty background, and shows below when the
    // released texture is no longer drawn.
    camera->backgroundColor = kBlue;
    EXPECT_THAT(Shoot().At(50, 90), IsColor(255, 0, 0));
    EXPECT_THAT(Shoot().At(50, 10), IsColor(0, 0, 0));

    // The bytes start with the upper row: green lands at y 5 and yellow at y 4.
    sprite->texture->Write(3, 4, 1, 2, Bytes{0, 255, 0, 255, 255, 255, 0, 255});
    EXPECT_THAT(Shoot().At(3, 5), IsColor(0, 255, 0));
    EXPECT_THAT(Shoot().At(3, 4), IsColor(255, 255, 0));
    sprite->texture->Release();
    EXPECT_THAT(Shoot().At(50, 90), IsColor(0, 0, 255));
}

TEST_F(Painting, BlendsAsTheShaderSays) {
    camera->backgroundColor = Color{0.4f, 0.4f, 0.4f, 1};
    const auto square = Square({0.5f, 0, 0, 0.5f});
    // Source red and alpha are 0.5 and the background is 0.4. Alpha gives 0.25 + 0.2 = 0.45, or
    // 115; premultiplied 0.5 + 0.2 = 0.7, or 179; additive 0.25 + 0.4 = 0.65, or 166; multiply 0.5
    // * 0.4 = 0.2, or 51. The other channels have no source, so they show what is left of the
    // background.
    const std::tuple<const char*, int, int> cases[] = {{"Alpha", 115, 51},
                                                       {"Premultiplied", 179, 51},
                                                       {"Additive", 166, 102},
                                                       {"Multiply", 51, 0},
                                                       {"Opaque", 128, 0}};
    for (const auto& [blend, red, rest] : cases) {
        square->SetMaterial(
            MaterialOf(Format("{{\"blend\": \"{0}\"}}\n#fragment\nvec4 shade() {{ return color; }}", blend)));
        EXPECT_THAT(Shoot().At(50, 50), IsColor(red, rest, rest)) << blend;
    }
}

TEST_F(Painting, ShadersSeeEveryChannelAndBothSpacesAndAreClipped) {
    Mesh mesh;
    mesh.AddRect({0, 0, 20, 20}, {51, 0, 0, 255});
    for (Vertex& vertex : mesh.vertices) {
        // The batch scales by 2, so the shader should see 0.2, or 51. The tangent's w must come
        // through unscaled and starts at 0.2.
        vertex.normal = {0.1f, 0, 0};
        vertex.tangent = {0, 0, 0, 0.2f};
        vertex.uv0.w = 0.4f, vertex.uv1.z = 0.6f, vertex.uv2.y = 0.8f, vertex.uv3.x = 1;
    }
    const auto batch = std::make_shared<Batch>();
    const ScopedSubscription drawing = DrawList::Collecting().Subscribe(
        [&](DrawList& list) { list.AddOverlay({batch, Compose({60, 0, 0}, {}, Vector3(1))}); });

    // Three lanes fit into one colour, so the channels are checked in groups. The positions are
    // divided by 255 to come back as bytes: x 10 within the batch is x 70 in the world, after the
    // overlay's shift of 60.
    const std::pair<const char*, ::testing::Matcher<Color32>> cases[] = {
        {"color.r, normal.x, tangent.w", IsColor(51, 51, 51)},
        {"uv0.w, uv1.z, uv2.y", IsColor(102, 153, 204)},
        {"uv3.x, localPosition.x / 255., worldPosition.x / 255.", IsColor(255, 10, 70)}};
    for (const auto& [lanes, expected] : cases) {
        const auto material = MaterialOf(Format("{{}}\n#fragment\nvec4 shade() {{ return vec4({0}, 1); }}", lanes));
        batch->Clear();
        batch->Add(mesh, {material, nullptr, Rect{5, 5, 10, 100}}, Compose({}, {}, Vector3(2)));
        const auto shot = Shoot();
        EXPECT_THAT(shot.At(70, 10), expected) << lanes;
        // The scaled mesh spans 0 to 40 both ways. The clip keeps x 5 to 15 and y 5 to 40, which
        // is 10 by 35.
        EXPECT_EQ(CountPixels(shot, {0, 0, 100, 100}, Not(IsColor(0, 0, 0))), 10 * 35);
    }
}

TEST_F(Painting, APropertyBlockGoesBeforeTheSharedMaterial) {
    const auto material = MaterialOf(R"({"properties": {"_Red": 0.2, "_Tint": [0, 0, 0, 0], "_Extra": null,
        "_Move": [1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1]}}
#vertex
void vertex() { localPosition = (_Move * vec4(localPosition, 1)).xyz; }
#fragment
vec4 shade() { return vec4(_Red, _Tint.g, texture(_Extra, uv0.xy).b, 1); })");
    const auto left = Square(kRed, {25, 50, 0});
    left->SetMaterial(material);
    Square(kRed, {75, 50, 0})->SetMaterial(material);
    // Red is the default 0.2, or 51, and the null texture reads as white, hence 255 in blue.
    EXPECT_THAT(Shoot().At(25, 50), IsColor(51, 0, 255));

    material->SetColor("_Tint", kGreen);
    material->SetTexture("_Extra", Texture::Solid({0, 0, 100, 255}));
    PropertyBlock block;
    // The block overrides red and the matrix for the left square only, which shrinks to 20 by 20.
    // The tint and texture set on the material reach both squares.
    block.SetInt("_Red", 1);
    block.SetMatrix("_Move", Compose({}, {}, Vector3(0.5f)));
    left->SetPropertyBlock(block);
    const auto shot = Shoot();
    EXPECT_EQ(CountPixels(shot, {0, 0, 50, 100}, IsColor(255, 255, 100)), 20 * 20);
    EXPECT_EQ(CountPixels(shot, {50, 0, 50, 100}, IsColor(51, 255, 100)), 40 * 40);
}

TEST_F(Painting, ABrokenShaderIsReportedOnceWithItsLineAndTheRestIsDrawn) {
    Square(kGreen);
    Square(kRed)->SetMaterial(MaterialOf("{\"name\": \"Bad\"}\n#fragment\n\nvec4 shade() { return nonsense; }"));
    // The extra frame gives the error a chance to be reported twice; the count of 1 below shows
    // that it is not.
    Shoot();
    EXPECT_THAT(Shoot().At(50, 50), IsColor(0, 255, 0));
    EXPECT_EQ(TakeUnhandled(), 1);
    // The 4 counts from the top of the file, with the header line and the blank line included.
    EXPECT_TRUE(log.Has("The shader 'Bad' does not compile: 0:4"));
}

}  // namespace

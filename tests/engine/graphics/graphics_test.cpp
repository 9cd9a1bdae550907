/*
 * Checks the parts that turn a scene into draws: camera mapping, batching, sprites, materials and
 * textures. Cameras and renderers are made in a test world, while sprites and materials are mostly
 * written as small files and loaded through the resource library. Expected positions are worked
 * out by hand from the screen size and the camera's settings.
 */
#include "engine/base/application.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/resources.h"
#include "support/allocations.h"
#include "support/world.h"

using namespace Engine;
using namespace Testing;
using ::testing::HasSubstr;

namespace {

// Compares by distance, so the errors of all components together must stay under 0.02.
MATCHER_P(IsAt, expected, "is at " + ToText(expected)) {
    *result_listener << ToText(arg);
    return Length(arg - expected) < 0.02f;
}

class Graphics : public World {
protected:
    // The sprite files in the tests cut their pieces from this 200 by 100 sheet, so their expected
    // numbers depend on its size.
    Graphics() { data.Write("sheet.renderTexture", R"({"width": 200, "height": 100})"); }

    template <class T>
    std::shared_ptr<T> Load(const std::string& location, std::string_view content) {
        data.Write(location, content);
        return Resources::Library().Load<T>(location);
    }
};

TEST_F(Graphics, CamerasMapBetweenTheScreenAndTheWorld) {
    Application::Host().screenSize = {400, 800};
    const auto camera = Make<Camera>();
    camera->GetTransform().SetPosition({1, 2, -10});
    camera->GetTransform().SetLocalScale(Vector3(3));
    // The view is 10 units high on 800 pixels, so a unit is 80 pixels: 2.5 units right of the
    // camera is 200 + 200 = 400. The camera's scale of 3 has no effect.
    EXPECT_THAT(camera->WorldToScreenPoint({3.5f, 2, 0}), IsAt(Vector3(400, 400, 10)));
    EXPECT_THAT(camera->ScreenToWorldPoint({0, 0, 4}), IsAt(Vector3(-1.5f, -3, -6)));

    camera->orthographic = false;
    camera->fieldOfView = 90;
    camera->GetTransform().SetEulerAngles({0, 90, 0});
    // Turned by 90 degrees the camera looks along +x, so the point is 10 ahead, 5 right and 5 up.
    // At that depth half the view is 5 wide and 10 high, which gives the right edge and 400 + 200
    // = 600.
    EXPECT_THAT(camera->WorldToScreenPoint({11, 7, -15}), IsAt(Vector3(400, 600, 10)));
    EXPECT_THAT(camera->ScreenPointToRay({200, 800}).direction, IsAt(Vector3(0.707f, 0.707f, 0)));
    const Vector4 clip = camera->ProjectionMatrix() * camera->WorldToCameraMatrix() * Vector4(11, 7, -15, 1);
    EXPECT_THAT(Vector2(clip) / clip.w, IsAt(Vector2(1, 0.5f)));
}

TEST_F(Graphics, ASetViewMatrixHoldsUntilItIsReset) {
    const auto camera = Make<Camera>();
    // The scale of -1 turns the transform's forward z into the view's backward one; the depth on
    // screen still comes out as 1.
    camera->SetWorldToCameraMatrix(Compose({}, {}, {1, 1, -1}) * camera->GetTransform().WorldToLocal());
    camera->GetTransform().SetPosition({0, 5, 0});
    EXPECT_THAT(camera->WorldToScreenPoint({0, 0, 1}), IsAt(Vector3(360, 640, 1)));
    camera->ResetWorldToCameraMatrix();
    // Following its transform again, the camera is 5 units above the point, half the view's
    // height, so the point falls from 640 to 0.
    EXPECT_THAT(camera->WorldToScreenPoint({0, 0, 1}), IsAt(Vector3(360, 0, 1)));
}

TEST_F(Graphics, TheMainCameraIsTheEnabledOneWithTheTag) {
    Make<Camera>();
    const auto tagged = Make<Camera>();
    tagged->Owner().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), tagged);
    tagged->Owner().SetActive(false);
    // The untagged camera is still enabled but does not step in.
    EXPECT_FALSE(Camera::Main());
}

TEST_F(Graphics, ABatchJoinsEqualNeighboursAndRefusesStrayIndices) {
    Mesh quad;
    quad.AddRect({0, 0, 1, 1}, {200, 200, 200, 200});
    quad.vertices[0].uv1 = quad.vertices[0].uv2 = Vector4(1);
    const DrawState plain, textured{.texture = Texture::Solid({})}, clipped{.clip = Rect{0, 0, 1, 1}};
    Batch batch;
    for (const DrawState& state : {plain, plain, textured, plain, clipped}) {
        batch.Add(quad, state, Matrix4(1), {1, 1, 1, 0.5f}, VertexChannel::kUv2);
    }
    // The first two join. The later plain quad does not, since the textured one lies between and
    // the order of drawing must hold.
    ASSERT_EQ(batch.Draws().size(), 4u);
    EXPECT_EQ(batch.Draws()[0].indexCount, 12u);
    EXPECT_EQ(batch.Draws()[1].firstIndex, 12u);
    const Vertex& vertex = batch.Geometry().vertices[0];
    // The tint's alpha of 0.5 halves 200 to 100. Only the second extra channel was asked for, so
    // the first is cleared.
    EXPECT_EQ(vertex.color, (Color32{200, 200, 200, 100}));
    EXPECT_EQ(vertex.uv1, Vector4(0));
    EXPECT_EQ(vertex.uv2, Vector4(1));

    // A quad has vertices 0 to 3, so index 4 points outside it. The refused mesh must leave
    // nothing behind: five quads of six indices stay 30.
    quad.AddTriangle(0, 1, 4);
    EXPECT_THROW(batch.Add(quad, plain), IndexError);
    EXPECT_EQ(batch.Geometry().indices.size(), 30u);
}

TEST_F(Graphics, MovingARendererRefillsAndAllocatesNothing) {
    Make<Camera>();
    const auto renderer = Make<SpriteRenderer>();
    renderer->SetSprite(std::make_shared<Sprite>(Texture::Solid({})));
    // These steps come before the count, so that setting up the first frames is not part of it.
    Step(2);
    const auto version = [] { return DrawList::Current().Passes()[0].items.at(0).batch->Version(); };
    const auto before = version();
    renderer->GetTransform().SetPosition({1, 2, 3});
    EXPECT_EQ(CountAllocations([] { Step(); }), 0u);
    EXPECT_EQ(version(), before);
}

TEST_F(Graphics, ASpriteFileCutsItsTexture) {
    const auto sprite = Load<Sprite>("a.sprite", R"({"texture": "sheet.renderTexture", "rect": [100, 0, 100, 50],
        "border": [25, 0, 50, 25], "pivot": [0, 1], "pixelsPerUnit": 50})");
    EXPECT_EQ(sprite->Uv(), (Rect{0.5f, 0, 0.5f, 0.5f}));
    // Borders run left, bottom, right, top: x is (100 + 25) / 200 and the width is (100 - 25 - 50)
    // / 200.
    EXPECT_EQ(sprite->InnerUv(), (Rect{0.625f, 0, 0.125f, 0.25f}));
    // 100 by 50 pixels at 50 per unit make 2 by 1, and a pivot at the top left puts the rest below
    // it.
    EXPECT_EQ(sprite->Bounds(), (Rect{0, -1, 2, 1}));
    EXPECT_EQ(Load<Sprite>("b.sprite", R"({"texture": "sheet.renderTexture"})")->rect, (Rect{0, 0, 200, 100}));
}

TEST_F(Graphics, AMaterialStartsFromItsShaderAndARenderersOwnChangesAlone) {
    data.Write("s.shader", "{\"name\": \"UI/Noise\", \"properties\": {\"_A\": 1, \"_B\": 2}}\n#fragment\n");
    const auto shared = Load<Material>("m.mat", R"({"shader": "s.shader", "properties": {"_B": 5}})");
    EXPECT_EQ(shared->GetShader()->Name(), "UI/Noise");
    EXPECT_TRUE(shared->HasProperty("_A"));
    EXPECT_FALSE(shared->HasProperty("_C"));

    const auto renderer = Make<SpriteRenderer>();
    renderer->SetMaterial(shared);
    renderer->OwnMaterial().SetInt("_A", 7);
    // The first call gave the renderer its own copy; later calls return that one, so earlier
    // changes are kept.
    EXPECT_EQ(&renderer->OwnMaterial(), renderer->GetMaterial().get());
    EXPECT_EQ(renderer->OwnMaterial().GetInt("_A"), 7);
    EXPECT_EQ(renderer->OwnMaterial().GetInt("_B"), 5);
    EXPECT_EQ(shared->GetInt("_A"), 1);
}

TEST_F(Graphics, BrokenFilesAreRefusedByName) {
    // Each case holds a file, its content and a part of the expected message, which must also name
    // the file.
    const char* const cases[][3] = {
        {"a.png", "not an image", "no image"},
        {"a.sprite", "{}", "needs a texture"},
        {"a.renderTexture", R"({"width": 100000, "height": 1})", "100000 by 1"},
        {"a.shader", "{}", "#fragment"},
        {"a.mat", R"({"shader": "missing.shader"})", "missing.shader"},
        {"b.mat", R"({"properties": {"_Colour": "#FFFFFF"}})", "_Colour"},
        {"c.mat", R"({"properties": {"_Color": 1}})", "_Color"},
    };
    for (const auto& [file, content, problem] : cases) {
        EXPECT_THAT(FailureOf([&] { Load<Asset>(file, content); }), AllOf(HasSubstr(file), HasSubstr(problem)));
    }
}

TEST_F(Graphics, ATextureTakesOnlyBlocksThatFit) {
    Texture texture(4, 4, PixelFormat::Alpha);
    // Rows are 3 bytes apart, so the 0 is padding, and the last row needs none. The first row
    // given lands at the higher y.
    texture.Write(2, 2, 2, 2, Bytes{1, 2, 0, 3, 4}, 3);
    EXPECT_EQ(texture.GetPixel(3, 3).a, 2);
    EXPECT_EQ(texture.GetPixel(2, 2).a, 3);
    EXPECT_THROW(texture.Write(3, 2, 2, 2, Bytes(4)), ArgumentError);
    EXPECT_THROW(texture.Write(0, 0, 2, 2, Bytes(3)), ArgumentError);
}

}  // namespace

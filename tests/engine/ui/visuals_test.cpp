/*
 * Checks the meshes, layouts, draws and textures that images and texts produce. The mesh tests
 * place an object in a world with a canvas, change its component, call Step so that the mesh is
 * rebuilt, and then read the result. Coverage reduces a mesh to area and centre, so those checks
 * do not depend on how it is cut into triangles.
 */
#include "engine/ui/canvas/canvas_scaler.h"
#include "engine/ui/canvas/canvases.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/text_symbols.h"
#include "engine/ui/visuals/text.h"
#include "ui_world.h"

using namespace Engine;
using namespace Testing;

namespace {

using Visuals = UiWorld;

std::shared_ptr<Sprite> SpriteOf(int width, int height) {
    return std::make_shared<Sprite>(Texture::Solid({255, 255, 255, 255}, width, height));
}

/// The area that the triangles cover, and its centre of gravity.
std::pair<float, Vector2> Coverage(const Mesh& mesh) {
    std::vector<Vertex> v;
    mesh.GetTriangleStream(v);
    float area = 0;
    Vector2 moment;
    for (std::size_t i = 0; i < v.size(); i += 3) {
        // Three vertices make a triangle, and half the cross product is its area, taken absolute
        // so that winding does not matter.
        const float part = std::abs(Cross(v[i + 1].position - v[i].position, v[i + 2].position - v[i].position).z) / 2;
        area += part;
        moment += Vector2(v[i].position + v[i + 1].position + v[i + 2].position) * (part / 3);
    }
    // Without area the moment is zero as well, so it is returned undivided.
    return {area, area > 0 ? moment / area : moment};
}

TEST_F(Visuals, AFilledImageShowsItsShare) {
    struct Case {
        FillMethod method;
        bool reversed;
        float amount, area;
        Vector2 centre;
    };
    const auto image = Panel({0, 0, 200, 100})->GetComponent<Image>();
    image->SetMode(ImageMode::Filled);
    // The panel spans -100 to 100 by -50 to 50. A quarter from the left is 50 by 100, so 5000 with
    // its centre at x = -100 + 25 = -75. A radial quarter covers the upper right; the reversed
    // halves lie at the top and on the left. An amount of 7 counts as full and NaN as empty.
    for (const Case& c : {Case{FillMethod::Horizontal, false, 0.25f, 5000, {-75, 0}},
                          {FillMethod::Vertical, true, 0.5f, 10000, {0, 25}},
                          {FillMethod::Radial, false, 0.25f, 5000, {50, 25}},
                          {FillMethod::Radial, true, 0.5f, 10000, {-50, 0}},
                          {FillMethod::Radial, false, 7, 20000, {0, 0}},
                          {FillMethod::Horizontal, false, NAN, 0, {0, 0}}}) {
        image->SetFillMethod(c.method, c.reversed);
        image->SetFillAmount(c.amount);
        Step();
        const auto [area, centre] = Coverage(image->GetMesh());
        EXPECT_NEAR(area, c.area, 0.1) << EnumName(c.method) << c.amount;
        EXPECT_THAT(centre, Near(c.centre)) << EnumName(c.method) << c.amount;
        // A fill cuts the picture off rather than squeezing it: the uv depends on the position
        // alone.
        for (const Vertex& v : image->GetMesh().vertices) {
            EXPECT_THAT(Vector2(v.uv0), Near(Vector2(v.position) / Vector2(200, 100) + 0.5f));
        }
    }
}

TEST_F(Visuals, ASlicedImageKeepsItsBorderUntilThereIsNoRoom) {
    const auto image = Panel({0, 0, 200, 100})->GetComponent<Image>();
    const auto sprite = SpriteOf(40, 40);
    sprite->border = {10, 20, 10, 10};
    image->SetSprite(sprite);
    image->SetMode(ImageMode::Sliced);
    Step();
    const auto& vertices = image->GetMesh().vertices;
    // Nine patches of four vertices. Vertex 2 is the inner corner of the lower left one: -100 + 10
    // and -50 + 20, with uv 10/40 and 20/40.
    ASSERT_EQ(vertices.size(), 36u);
    EXPECT_THAT(vertices[2].position, Near(Vector3(-90, -30, 0)));
    EXPECT_THAT(vertices[2].uv0, Near(Vector4(0.25f, 0.5f, 0, 0)));

    image->GetRectTransform().SetSizeDelta({10, 100});
    Step();
    // The side borders need 20 units but have 10, so all borders shrink by half, the vertical ones
    // too: x = -5 + 5 and y = -50 + 10.
    EXPECT_THAT(vertices[2].position, Near(Vector3(0, -40, 0)));
    EXPECT_NEAR(Coverage(image->GetMesh()).first, 1000, 0.1);
}

TEST_F(Visuals, NativeSizeEndsStretchingAndStaysInPlace) {
    const auto object = Spawn(R"({"name": "Back", "components": [{"type": "Image"}],
        "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}})",
                              canvas->GetTransform());
    const auto image = object->GetComponent<Image>();
    image->SetNativeSize();
    EXPECT_THAT(Place(object), IsAt(0, 0, 720, 1280));
    image->SetSprite(SpriteOf(40, 20));
    image->GetSprite()->pixelsPerUnit = 50;
    image->SetNativeSize();
    // The 40 by 20 sprite comes out doubled, and its corner moves to (720 - 80) / 2 and (1280 -
    // 40) / 2, so the centre stays.
    EXPECT_THAT(Place(object), IsAt(320, 620, 80, 40));
}

TEST_F(Visuals, TextHasAQuadForEachCharacterClockwiseFromTheUpperLeft) {
    const auto text = Box({0, 0, 300, 100})->AddComponent<Text>();
    text->SetText("A <color=#FF000080>国</color>\nb");
    text->SetColor({0, 0, 1, 0.5f});
    Step();
    const auto& v = text->GetMesh().vertices;
    // Tags take no quad, but the space and the line break do, which makes five.
    ASSERT_EQ(v.size(), 20u);
    EXPECT_EQ(text->GetLayout().lines.at(1).firstCharacter, 4);
    EXPECT_EQ(v[4].position, v[6].position);
    EXPECT_NEAR(v[9].position.x - v[8].position.x, 22, 4);
    EXPECT_NEAR(v[9].position.y - v[10].position.y, 23, 4);
    EXPECT_EQ(Vector2(v[11].position), Vector2(v[8].position.x, v[10].position.y));
    EXPECT_EQ(v[0].color, (Color32{0, 0, 255, 128}));
    // The tag replaces the hue, while its alpha of 128 is multiplied by the text's 0.5.
    EXPECT_EQ(v[8].color, (Color32{255, 0, 0, 64}));

    text->SetRichText(false);
    Step();
    // Read as plain text, the opening tag adds 17 characters and the closing one 8.
    EXPECT_EQ(v.size(), 4u * (5 + 17 + 8));
}

TEST_F(Visuals, GlyphsAreMadeForThePixelsThatTheyCover) {
    canvas->Owner().AddComponent<CanvasScaler>();
    const auto text = Box({0, 0, 300, 100})->AddComponent<Text>();
    text->SetText("国");
    for (const int scale : {1, 3}) {
        Application::Host().screenSize = Vector2Int(720, 1280) * scale;
        Step();
        const auto& v = text->GetMesh().vertices;
        const float texels = (v[1].uv0.x - v[0].uv0.x) * text->MainTexture()->Size().x;
        // The glyph has one texel for each screen pixel, while its size in canvas units stays the
        // same.
        EXPECT_NEAR(texels, (v[1].position.x - v[0].position.x) * scale, 0.01);
        EXPECT_EQ(text->PreferredWidth(), 24);
    }
}

TEST_F(Visuals, SymbolsShowWhileTheirTableLives) {
    const auto text = Box({0, 0, 600, 100})->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("金<symbol=coin>币");
    Step();
    // Without a table the tag is plain text: 13 characters and the two around it.
    EXPECT_EQ(text->GetLayout().VisibleCharacterCount(), 15);

    const auto coin = SpriteOf(8, 4);
    const auto table = Make<TextSymbols>();
    table->Add("coin", coin);
    Step();
    // The coin is twice as wide as high, so at size 20 it takes 40 units between two glyphs of 20.
    EXPECT_EQ(text->PreferredWidth(), 80);
    ASSERT_EQ(Drawn().Draws().size(), 2u);
    EXPECT_EQ(Drawn().Draws()[1].state.texture, coin->texture);

    DestroyImmediate(table->Owner());
    Step();
    EXPECT_EQ(text->GetLayout().VisibleCharacterCount(), 15);
    EXPECT_EQ(Drawn().Draws().size(), 1u);
}

TEST_F(Visuals, AFullAtlasPageLeavesEarlierTextsAsTheyAre) {
    const auto early = Box({0, 0, 300, 100})->AddComponent<Text>();
    early->SetText("早");
    Step();
    // Held weakly, so that the test itself does not keep the page alive.
    const std::weak_ptr<Texture> firstPage = early->MainTexture();

    const auto huge = Box({0, 0, 700, 100})->AddComponent<Text>();
    huge->SetFontSize(250);
    huge->SetText("天地玄黄宇宙洪荒日月盈昃辰宿列张寒来暑往秋收冬藏闰余成岁律吕调阳");
    Step();
    EXPECT_EQ(early->MainTexture(), firstPage.lock());
    EXPECT_NE(huge->MainTexture(), firstPage.lock());
    const auto& v = huge->GetMesh().vertices;
    for (std::size_t i = 0; i < v.size(); i += 4) EXPECT_GT(v[i + 1].position.x - v[i].position.x, 100) << i / 4;

    early->SetText("晚");
    Step();
    // The early text was the page's last holder, so its move to another page frees the old one.
    EXPECT_TRUE(firstPage.expired());
}

TEST_F(Visuals, AFileThatIsNoFontIsNamed) {
    EXPECT_THAT(FailureOf([] { FontFace face("/dev/null"); }), testing::HasSubstr("/dev/null"));
}

}  // namespace

/*
 * Checks how mesh effects and text or image graphics rewrite vertices, by comparing positions,
 * colours and the extra texture channels with worked-out values. Some tests pass one hand-made
 * glyph straight to `ModifyMesh`, so the expected numbers follow from that quad alone. Others step
 * the fixture's world and read the mesh that the graphic built itself. Outline tests need the
 * fixture's canvas with its `CanvasScaler`, since without one the outline leaves the mesh as it
 * was.
 */
#include "engine/ui/canvas/canvas_scaler.h"
#include "framework/effects/graphics/text_pro.h"
#include "framework/effects/graphics/ui_skew_image.h"
#include "framework/effects/mesh/italic_effect.h"
#include "framework/effects/mesh/recons_text.h"
#include "framework/effects/mesh/rect_mask_2d_effect.h"
#include "framework/effects/mesh/text_out_line.h"
#include "screen_fixture.h"
#include "support/allocations.h"

namespace {

using namespace Engine;
using namespace Testing;
using Framework::utils::RectMask2DEffect;

class MeshEffects : public ScreenFixture {
protected:
    /// A glyph of 8 x 16 units, which covers 1/8 x 1/4 of its texture.
    static Mesh Glyph() {
        // `right` and `top` are 0 or 1. Lanes z and w of `uv0` grow by 1 and by 2 across the
        // glyph, so swapped axes would show. The depth 3 and the 5 and 6 in `uv2` are markers: a
        // test can see whether an effect keeps or overwrites them.
        const auto corner = [](float right, float top) {
            return Vertex{.position = {10 + 8 * right, 20 + 16 * top, 3},
                          .color = {10, 20, 30, 128},
                          .uv0 = {0.25f + right / 8, 0.5f + top / 4, right, 2 * top},
                          .uv2 = {0, 0, 5, 6}};
        };
        Mesh mesh;
        // The corners run clockwise from the top left. As triangles they become top left, top
        // right, bottom right, bottom right, bottom left, top left, and later tests index vertices
        // by that order.
        mesh.AddQuad(corner(0, 1), corner(1, 1), corner(1, 0), corner(0, 0));
        return mesh;
    }

    static Mesh Modified(MeshEffect& effect) {
        Mesh mesh = Glyph();
        effect.ModifyMesh(mesh);
        return mesh;
    }

    // The outline stores its clip rectangle as the minimum in `uv2.xy` and the maximum in
    // `uv3.xy`. One vertex is enough here, because the first outline test checks that the six
    // carry the same rectangle.
    static Vector4 OutlineClip(TextOutLine& outline) {
        const Vertex vertex = Modified(outline).vertices[0];
        return {Vector2(vertex.uv2), Vector2(vertex.uv3)};
    }
};

// Sits beside another effect on the same object, so its count is the number of times the graphic
// rebuilt its mesh.
struct RebuildCounter : MeshEffect {
    int count = 0;
    void ModifyMesh(Mesh&) override { ++count; }
};

TEST_F(MeshEffects, TheOutlineWidensAGlyphAndDescribesItToTheShader) {
    const auto outline = AddWith<TextOutLine>(R"({'type': 'Text', 'color': [1, 1, 1, 0.5]},
        {'type': 'TextOutLine', 'effectColor': [0.2, 0.4, 0.6, 0.8], 'effectDistance': 2})");
    const Mesh mesh = Modified(*outline);

    // Two units are 1/32 of the texture either way, and a quarter of lanes z and w.
    const Vector2 sides[] = {{-1, 1}, {1, 1}, {1, -1}, {1, -1}, {-1, -1}, {-1, 1}};
    // The quad comes back as two separate triangles, so two of the corners appear twice.
    ASSERT_EQ(mesh.vertices.size(), 6);
    for (int i = 0; i < 6; ++i) {
        const Vertex& vertex = mesh.vertices[i];
        const Vector2 side = sides[i];
        // The glyph's centre is (14, 28) and its half size 4 x 8. The distance of 2 makes that 6 x
        // 10. The depth of 3 is flattened to 0.
        EXPECT_EQ(vertex.position, Vector3(14 + 6 * side.x, 28 + 10 * side.y, 0));
        EXPECT_EQ(vertex.uv0,
                  Vector4(0.3125 + 0.09375 * side.x, 0.625 + 0.15625 * side.y, 0.5 + 0.75 * side.x, 1 + 1.25 * side.y));
        // The 0.4 is the text's alpha of 0.5 times the effect's 0.8.
        EXPECT_EQ(vertex.uv1, Vector4(31250.03125, 0.4f, side * 0.25f));
        EXPECT_EQ(vertex.normal, Vector3(0.2f, 0.4f, 0.6f));
        // The tangent holds the glyph's own texture bounds before widening: minimum (0.25, 0.5),
        // maximum (0.375, 0.75).
        EXPECT_EQ(vertex.tangent, Vector4(0.25, 0.5, 0.375, 0.75));
        EXPECT_EQ(vertex.color, (Color32{10, 20, 30, 128}));
        // With no mask the clip rectangle is so large that it cuts nothing, and the 5 and 6 in
        // lanes z and w survive.
        EXPECT_EQ(vertex.uv2, Vector4(-32767, -32767, 5, 6));
        EXPECT_EQ(vertex.uv3, Vector4(32767, 32767, 0, 0));
    }
}

TEST_F(MeshEffects, TheOutlineUndoesTheScaleThatTheCanvasWillApply) {
    const auto outline = AddWith<TextOutLine>("{'type': 'Text'}, {'type': 'TextOutLine', 'effectColor': '#FFFFFF'}");
    // Three different factors show which axis divides which lane.
    outline->GetTransform().SetLocalScale({2, 4, 0.5f});
    Application::Host().screenSize = {1440, 3000};
    Step();
    // White divided by the scale (2, 4, 0.5) gives (0.5, 0.25, 2). The screen has changed size
    // too, but that leaves the values alone.
    EXPECT_THAT(Modified(*outline).vertices[0].normal, Near(Vector3(0.5, 0.25, 2)));
    // Only x, y and z are divided: 0.25 / 2, 0.5 / 4 and 0.375 / 0.5. Lane w keeps its 0.75.
    EXPECT_THAT(Modified(*outline).vertices[0].tangent, Near(Vector4(0.125, 0.125, 0.75, 0.75)));

    canvas->SetCamera(Make<Camera>());
    canvas->SetMode(CanvasMode::Camera);
    Step();
    EXPECT_THAT(Modified(*outline).vertices[0].normal, Near(Vector3(0.5, 0.25, 2)));

    canvas->SetMode(CanvasMode::Overlay);
    canvas->GetComponent<CanvasScaler>()->mode = ScaleMode::ConstantPixelSize;
    Step();
    EXPECT_THAT(Modified(*outline).vertices[0].normal, Near(Vector3(0.5, 0.25, 2)));

    // Losing the scaler, and then the canvas itself, turns the outline into a no-op: the four
    // vertices come back untouched.
    DestroyImmediate(canvas->GetComponent<CanvasScaler>());
    EXPECT_EQ(Modified(*outline).vertices, Glyph().vertices);
    outline->GetTransform().SetParent(nullptr);
    EXPECT_EQ(Modified(*outline).vertices, Glyph().vertices);
}

TEST_F(MeshEffects, AnOutlinedBlankGetsNoTextureShift) {
    // A blank has no extent in the texture from which to turn a distance into a shift, so the
    // shift must come out as exactly zero.
    const auto text = AddWith<Text>("{'type': 'Text', 'text': ' '}, {'type': 'TextOutLine'}");
    Step();
    ASSERT_EQ(text->GetMesh().vertices.size(), 6);
    for (const Vertex& vertex : text->GetMesh().vertices) {
        EXPECT_EQ(vertex.uv0, Vector4(0));
        EXPECT_EQ(vertex.uv1, Vector4(0, 1, 0, 0));
    }
}

TEST_F(MeshEffects, TheOutlineClipsToTheMaskAboveUnlessItIsGivenOne) {
    Add(R"({'name': 'View', 'rect': {'anchoredPosition': [10, 0]}, 'components': [{'type': 'RectMask'}], 'children': [
        {'name': 'Label', 'rect': {'sizeDelta': [20, 40]}, 'components': [{'type': 'Text'}, {'type': 'TextOutLine'}]}]})");
    const auto outline = On<TextOutLine>("Label");
    // The mask is 100 x 100 and its centre lies 10 to the right of the canvas's, so x runs from
    // -40 to 60. The label's own size plays no part.
    EXPECT_EQ(OutlineClip(*outline), Vector4(-40, -50, 60, 50));

    On<RectMask>("View")->SetEnabled(false);
    On<RectTransform>("View")->SetAnchoredPosition({0, 0});
    EXPECT_EQ(OutlineClip(*outline), Vector4(-40, -50, 60, 50)) << "the last rectangle stays";

    On<RectMask>("View")->SetEnabled(true);
    // A mask given explicitly wins even though the `RectMask` above is enabled again and still
    // known to the outline. The label now sits at the canvas's centre, hence half of 20 x 40 on
    // each side.
    outline->SetMask(On<RectTransform>("Label"));
    EXPECT_TRUE(outline->RectMask());
    EXPECT_EQ(OutlineClip(*outline), Vector4(-10, -20, 10, 20));

    outline->SetMask(SceneObject::CreateRect("Under no canvas")->GetRectTransform());
    EXPECT_EQ(OutlineClip(*outline), Vector4(0));
}

TEST_F(MeshEffects, AnOutlinedTextIsRebuiltOnlyWhenItMovesAndThenAllocatesNothing) {
    const auto text = AddWith<Text>("{'type': 'Text', 'text': '英雄 Hero'}, {'type': 'TextOutLine'}");
    const auto rebuilds = text->Owner().AddComponent<RebuildCounter>();
    Step(5);
    EXPECT_EQ(rebuilds->count, 1);
    // 31 is five set bits, one for each channel the outline fills: `uv1`, `uv2`, `uv3`, normal and
    // tangent.
    EXPECT_EQ(canvas->ExtraChannels(), 31);

    text->GetRectTransform().SetAnchoredPosition({1, 0});
    // The move itself is outside the count. The earlier steps have let buffers reach their size,
    // so this rebuild has to reuse them.
    EXPECT_EQ(CountAllocations([] { Step(3); }), 0);
    EXPECT_EQ(rebuilds->count, 2);
    text->GetTransform().SetLocalScale(Vector3(2));
    Step(3);
    EXPECT_EQ(rebuilds->count, 3);
}

TEST_F(MeshEffects, TheEffectsMaterialIsOnTheGraphicOnlyWhileItIsEnabled) {
    const auto image = AddWith<Image>("{'type': 'Image'}");
    const auto material = std::make_shared<Material>();
    image->SetMaterial(material);
    // The material is set before the effect is added, since the effect is given none of its own
    // and has to take over the graphic's.
    const auto effect = image->Owner().AddComponent<RectMask2DEffect>();
    effect->SetEnabled(false);
    Step();
    EXPECT_EQ(image->GetMaterial(), nullptr);
    EXPECT_EQ(image->GetMesh().vertices.size(), 4);
    effect->SetEnabled(true);
    Step();
    EXPECT_EQ(image->GetMaterial(), material);
    EXPECT_EQ(image->GetMesh().vertices.size(), 6);
}

TEST_F(MeshEffects, TheClipEffectReplacesTheTintAndHasOneClipSourceAtATime) {
    const auto effect = AddWith<RectMask2DEffect>(R"({'type': 'Image'}, {'type': 'RectMask'},
        {'type': 'RectMask2DEffect', 'effectColor': '#FF8000', 'IsGray': true, '_rectMask': '.'})");
    // Vertex 4 is the bottom left corner. Its depth stays 3, unlike under the outline.
    const Vertex vertex = Modified(*effect).vertices[4];
    EXPECT_EQ(vertex.position, Vector3(10, 20, 3));
    // The colour channels are replaced, while the glyph's alpha of 128 is kept.
    EXPECT_EQ(vertex.color, (Color32{255, 128, 0, 128}));
    // This effect puts the minimum in `uv1` and the maximum in `uv2`, one channel earlier than the
    // outline does. The grey switch is `uv3.x`.
    EXPECT_EQ(vertex.uv1, Vector4(-50, -50, 0, 0));
    EXPECT_EQ(vertex.uv2, Vector4(50, 50, 5, 6));
    EXPECT_EQ(vertex.uv3, Vector4(1, 0, 0, 0));

    effect->SetMask(canvas->GetRectTransform());
    EXPECT_FALSE(effect->RectMask());
    effect->SetRectMask(effect->GetComponent<RectMask>());
    EXPECT_FALSE(effect->Mask());

    // The effect adds its three channels (7) to whatever the canvas has: 0 becomes 7, 8 becomes
    // 15, and 31 already contains them.
    for (const auto [before, after] : {std::pair(0, 7), {31, 31}, {8, 15}}) {
        canvas->SetExtraChannels(before);
        Step();
        EXPECT_EQ(canvas->ExtraChannels(), after);
    }
}

TEST_F(MeshEffects, BentTextMovesEachGlyphFurtherThanTheLast) {
    Mesh mesh;
    // Default vertices start at the origin, so each final position is the shift itself.
    for (int i = 0; i < 4; ++i) mesh.AddQuad({}, {}, {}, {});
    AddWith<ReconsText>("{'type': 'ReconsText'}")->ModifyMesh(mesh);

    // The angle is taken as radians, and 15 of them lie past two full turns, which is why the
    // tangent is negative. A step of +1 in y therefore moves a corner down.
    const float tangentOf15Radians = -0.855993f;
    const Vector2 steps[] = {{0, 0}, {0, 0},   {0, -1}, {0, 0}, {0, 0},   {0, 0},   {0, 0},  {0, 1},
                             {0, 0}, {-1, -1}, {-1, 1}, {0, 2}, {-1, -1}, {-2, -1}, {-2, 2}, {-1, 3}};
    for (int i = 0; i < 16; ++i)
        EXPECT_THAT(mesh.vertices[i].position, Near(Vector3(steps[i] * tangentOf15Radians, 0)));
}

TEST_F(MeshEffects, ItalicMovesEachCornerOnceWhetherOrNotTrianglesShareIt) {
    const auto italic = AddWith<ItalicEffect>(R"({'type': 'ItalicEffect', 'upLeft': [1, 0, 0], 'upRight': [2, 0, 0],
        'bottomRight': [3, 0, 0], 'bottomLeft': [4, 0, 0]})");
    std::vector<Vertex> stream;
    Glyph().GetTriangleStream(stream);
    // `shared` has four vertices behind six indices, `apart` has six vertices, and `lone` is a
    // single triangle.
    Mesh shared = Glyph(), apart, lone;
    apart.AddTriangleStream(stream);
    lone.AddTriangleStream(std::span(stream).first(3));

    for (Mesh* mesh : {&shared, &apart}) {
        italic->ModifyMesh(*mesh);
        std::vector<float> xs;
        for (const auto index : mesh->indices) xs.push_back(mesh->vertices[index].position.x);
        // From x = 10 and 18 the offsets 1 to 4 give 11, 20, 21 and 14. Reading through the
        // indices makes both layouts comparable; a shared corner moved twice would give 12 instead
        // of 11.
        EXPECT_THAT(xs, testing::ElementsAre(11, 20, 21, 21, 14, 11));
    }
    // Three vertices do not make up a glyph, so they are left alone.
    italic->ModifyMesh(lone);
    EXPECT_EQ(lone.vertices[0], stream[0]);
}

TEST_F(MeshEffects, ASkewedImageMovesItsCorners) {
    const auto image = AddWith<UISkewImage>(R"({'type': 'UISkewImage', 'offsetLeftButtom': [1, 0, 0],
        'offsetLeftTop': [2, 0, 0], 'offsetRightTop': [3, 0, 0]})");
    Step();
    image->SetOffsetRightButtom({0, 4, 0});
    Step();
    std::vector<Vector2> corners;
    for (const Vertex& vertex : image->GetMesh().vertices) corners.emplace_back(vertex.position);
    // The order is bottom left, top left, top right, bottom right. The last corner shows that an
    // offset set after the first build reaches the mesh.
    EXPECT_EQ(corners, (std::vector<Vector2>{{-49, -50}, {-48, 50}, {53, 50}, {50, -46}}));
    // The list runs top left, top right, bottom left, and its fourth entry stays zero although the
    // bottom right corner has been moved by 4.
    EXPECT_EQ(image->Positions(), (std::vector<Vector3>{{2, 0, 0}, {3, 0, 0}, {1, 0, 0}, {0, 0, 0}}));
}

TEST_F(MeshEffects, VerticalTextRunsDownColumnsFromTheRight) {
    const auto text = AddWith<TextPro>(
        R"({'type': 'TextPro', 'm_Virtical': true, 'text': '天地\n玄黄宇', 'fontSize': 21, 'lineSpacing': 2})");
    // Averages two opposite corners. The index counts characters of the text including line
    // breaks, so glyph 3 is the first one after the break.
    const auto centre = [&](int glyph) {
        const auto& vertices = text->GetMesh().vertices;
        return Vector2(vertices.at(4 * glyph).position + vertices.at(4 * glyph + 2).position) / 2.f;
    };
    Step();
    EXPECT_THAT(centre(0), Near(Vector2(40, 40)));
    // One step is the font size times the line spacing, 21 x 2 = 42, both down a column and from
    // one column to the next.
    EXPECT_THAT(centre(1), Near(Vector2(40, -2)));
    EXPECT_THAT(centre(3), Near(Vector2(-2, 40)));
    EXPECT_THAT(centre(5), Near(Vector2(-2, -44)));

    text->SetTruncate(true);
    // Empty text, bare line breaks, markup and more columns than fit must still give one quad for
    // each laid-out origin.
    for (const char* awkward : {"", "\n\n", "<color=#FF0000>天</color>\n", "一\n二\n三\n四\n五六七八九十百千万"}) {
        text->SetText(awkward);
        Step();
        EXPECT_EQ(text->GetMesh().vertices.size(), 4 * text->GetLayout().origins.size());
    }

    text->m_Virtical = false;
    text->SetText("天地");
    Step();
    EXPECT_LT(centre(0).x, centre(1).x);
}

}  // namespace

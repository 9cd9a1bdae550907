/*
 * Lays out small canvases and checks the places, meshes, draw calls and pointer hits that result.
 * Changes take effect in a step, after which the tests read the drawn geometry and the draw list;
 * raycasts are asked by screen point. An effect that counts its calls shows when a graphic's mesh
 * is rebuilt, and its replaceable function lets a test alter that mesh or misbehave in the middle
 * of a rebuild.
 */
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "engine/ui/canvas/canvases.h"
#include "engine/ui/canvas/mesh_effect.h"
#include "engine/ui/canvas/rect_mapping.h"
#include "engine/ui/canvas/rect_mask.h"
#include "engine/ui/layout/linear_layout.h"
#include "engine/ui/visuals/raw_image.h"
#include "engine/ui/visuals/text.h"
#include "support/allocations.h"
#include "ui_world.h"

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

namespace {

class Effect : public MeshEffect {
public:
    int calls = 0;
    std::function<void(Mesh&)> change = [](Mesh&) {};

    void ModifyMesh(Mesh& mesh) override {
        ++calls;
        change(mesh);
    }
};

// Keeps the order of the raycast, so the front object comes first.
std::vector<std::string> NamesAt(Vector2 point) {
    std::vector<std::string> names;
    for (const RaycastHit& hit : Canvases::Raycast(point)) names.push_back(hit.object->Name());
    return names;
}

using CanvasTest = UiWorld;

TEST_F(CanvasTest, TheScalerFitsTheReferenceResolutionOnEveryScreen) {
    canvas->Owner().AddComponent<CanvasScaler>();
    const auto box = Box({10, 20, 100, 100});
    // The smaller of the two ratios to 720 by 1280 wins, so the whole reference area fits. For
    // 1080 by 2400 these are 1.5 and 1.875: the factor is 1.5 and the canvas becomes 720 by 1600.
    const std::tuple<Vector2Int, float, Vector2> cases[] = {
        {{1440, 2560}, 2, {720, 1280}}, {{1080, 2400}, 1.5f, {720, 1600}}, {{1280, 640}, 0.5f, {2560, 1280}}};
    for (const auto& [screen, factor, size] : cases) {
        Application::Host().screenSize = screen;
        Step();
        EXPECT_THAT(canvas->GetRectTransform().Size(), Near(size));
        EXPECT_THAT(Place(box), IsAt(10 * factor, 20 * factor, 100 * factor, 100 * factor));
    }
    Application::Host().screenSize = {0, 0};  // A minimised window.
    Step();
    // A screen without size gives no usable ratio, so the last factor of 0.5 stays.
    EXPECT_THAT(Place(box), IsAt(5, 10, 50, 50));
}

TEST_F(CanvasTest, ACameraCanvasCoversTheViewAndMapsPointsBothWays) {
    const auto camera = Make<Camera>();
    camera->GetTransform().SetPosition({3, 4, -20});
    camera->GetTransform().SetEulerAngles({10, 30, 5});
    canvas->SetMode(CanvasMode::Camera);
    canvas->SetCamera(camera);
    const auto panel = Panel({100, 200, 50, 60});
    for (const bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        Step();
        EXPECT_LT(Length(ScreenCenter(panel) - Vector2(125, 230)), 0.1f);
        // The panel's centre is (125, 230), so this point lies 25 to the left of it and 30 above.
        EXPECT_LT(Length(*ScreenToLocalPoint(panel->GetTransform(), {100, 260}, camera) - Vector2(-25, 30)), 0.1f);
        EXPECT_THAT(NamesAt({101, 201}), ElementsAre("Panel"));
        EXPECT_THAT(NamesAt({99, 201}), ElementsAre());
        EXPECT_EQ(DrawList::Current().Passes().front().items.size(), 1u);
    }
    camera->SetEnabled(false);
    EXPECT_THAT(NamesAt({101, 201}), ElementsAre());
}

TEST_F(CanvasTest, AStillFrameRebuildsAndAllocatesNothing) {
    const auto column = Box({0, 0, 200, 600});
    column->AddComponent<RectMask>();
    const auto group = column->AddComponent<VerticalLayout>();
    group->SetExpands(Axis::Horizontal, true);
    group->SetExpands(Axis::Vertical, true);
    const auto effect = Panel({}, column)->AddComponent<Effect>();
    Box({}, column)->AddComponent<Text>()->SetText("静止 still");
    MovePointer({5, 500});
    // Lets the layout, text and pointer state settle, so that only the cost of an unchanged frame
    // is counted below.
    Step(3);
    const auto version = Drawn().Version();
    effect->calls = 0;

    EXPECT_EQ(CountAllocations([] { Step(5); }), 0u);
    SceneObject::Create("Elsewhere in the scene");
    Step();
    EXPECT_EQ(Drawn().Version(), version);

    column->GetRectTransform()->SetAnchoredPosition({300, 700});
    column->AddComponent<CanvasGroup>()->alpha = 0.5f;
    // The graphic is white already, so this must not count as a change.
    effect->GetGraphic()->SetColor(Color::White());
    Step();
    EXPECT_NE(Drawn().Version(), version);
    EXPECT_EQ(effect->calls, 0) << "moving, fading and setting the same value rebuild no mesh";

    effect->GetGraphic()->SetColor(Color::Black());
    // Two changes before one step cost a single rebuild.
    effect->GetGraphic()->SetColor({1, 0, 0, 1});
    Step();
    EXPECT_EQ(effect->calls, 1);
    // The group's alpha of 0.5 reaches the vertices as 128, without having passed through the
    // effect.
    EXPECT_EQ(Drawn().Geometry().vertices[0].color, (Color32{255, 0, 0, 128}));
}

TEST_F(CanvasTest, NeighboursWithOneTextureAndMaterialAreOneDraw) {
    const auto texture = Texture::Solid({1, 2, 3, 255});
    std::vector<Ref<RawImage>> images;
    for (int i = 0; i < 5; ++i) images.emplace_back(Box({0, 0, 10, 10})->AddComponent<RawImage>())->SetTexture(texture);
    // A nested canvas alone does not split the batch.
    images[1]->Owner().AddComponent<Canvas>();
    const auto draws = [] { return Step(), DrawList::Current().DrawCount(); };
    EXPECT_EQ(draws(), 1u);
    images[2]->SetMaterial(Material::Default()->Copy());
    // The odd material in the middle splits the row into images 0 and 1, image 2, and images 3 and
    // 4. Once it is disabled, its neighbours join again.
    EXPECT_EQ(draws(), 3u);
    images[2]->SetEnabled(false);
    EXPECT_EQ(draws(), 1u);
    images[4]->SetTexture(nullptr);
    EXPECT_EQ(draws(), 2u);
    DestroyImmediate(images[4]);
    EXPECT_EQ(draws(), 1u);
    canvas->SetEnabled(false);
    EXPECT_EQ(draws(), 0u);
}

TEST_F(CanvasTest, MeshEffectsRunInOrderAndTheirChannelsNeedTheCanvas) {
    const auto panel = Panel({0, 0, 10, 10});
    panel->AddComponent<Effect>()->change = [](Mesh& mesh) { mesh.vertices[0].uv2.x = 3; };
    const auto second = panel->AddComponent<Effect>();
    second->change = [](Mesh& mesh) { mesh.vertices[0].uv2.x *= 2; };
    const auto drawn = [] { return Step(), Drawn().Geometry().vertices[0].uv2.x; };
    // The effects write the channel, but it is dropped until the canvas asks for it.
    EXPECT_EQ(drawn(), 0);
    canvas->SetExtraChannels(VertexChannel::kUv2);
    // 3 doubled is 6; in the other order, 0 would be doubled first and the result would be 3.
    EXPECT_EQ(drawn(), 6);
    second->SetEnabled(false);
    EXPECT_EQ(drawn(), 3);
}

TEST_F(CanvasTest, AFaultyEffectSpoilsOnlyItsOwnGraphic) {
    const auto doomed = Panel({0, 0, 10, 10});
    // Destroys the graphic while its own mesh is being rebuilt, which must not count as an error.
    doomed->AddComponent<Effect>()->change = [&](Mesh&) { DestroyImmediate(doomed); };
    // Index 99 lies far beyond the quad's vertices, so this mesh is rejected and reported.
    Panel({0, 0, 10, 10})->AddComponent<Effect>()->change = [](Mesh& mesh) { mesh.AddTriangle(0, 1, 99); };
    const auto restless = Panel({0, 0, 10, 10})->AddComponent<Effect>();
    // Marks itself dirty during the rebuild; it must wait for a later frame, or this one would
    // never end.
    restless->change = [&](Mesh&) { restless->MarkVerticesDirty(); };
    Step();
    EXPECT_EQ(TakeUnhandled(), 1);
    EXPECT_EQ(restless->calls, 1);
    // Only the restless panel's quad is left.
    EXPECT_EQ(Drawn().Geometry().vertices.size(), 4u);
}

TEST_F(CanvasTest, RaysHitInReverseDrawingOrder) {
    const Rect area{0, 0, 100, 100};
    const auto raised = Panel(area, {}, "Raised");
    const auto parent = Panel(area, {}, "Parent");
    Panel(area, parent, "Child");
    const auto later = Panel(area, {}, "Later");
    const auto own = raised->AddComponent<Canvas>();
    own->SetSortingOrder(1);
    // The sorting order has no effect until the canvas overrides sorting, so hierarchy order still
    // decides.
    EXPECT_THAT(NamesAt({50, 50}), ElementsAre("Later", "Child", "Parent", "Raised"));
    own->SetOverrideSorting(true);
    EXPECT_THAT(NamesAt({50, 50}), ElementsAre("Raised", "Later", "Child", "Parent"));

    later->GetComponent<Image>()->SetRaycastTarget(false);
    // Takes Child out as well, because the group covers everything below it.
    parent->AddComponent<CanvasGroup>()->blocksPointer = false;
    raised->GetTransform().SetLocalEulerAngles({0, 0, 45});
    // A depth of zero makes the matrix singular, but the panel is still visible and must still be
    // hit.
    raised->GetTransform().SetLocalScale({1, 1, 0});
    EXPECT_THAT(NamesAt({5, 5}), ElementsAre());
    // Turned by 45 degrees, the square reaches about 70.7 from its centre at 50, so it covers x =
    // 115 but no longer the corner at (5, 5).
    EXPECT_THAT(NamesAt({115, 50}), ElementsAre("Raised"));
    raised->GetTransform().SetLocalScale(Vector3(0));
    EXPECT_THAT(NamesAt({50, 50}), ElementsAre());
}

TEST_F(CanvasTest, MasksStopRaysAndDropWhatTheyHide) {
    const auto outer = Box({100, 100, 100, 100});
    const auto inner = Box({50, 50, 100, 100}, outer);
    const auto mask = outer->AddComponent<RectMask>();
    inner->AddComponent<RectMask>();
    Panel({-500, -500, 1000, 1000}, inner);
    // Spans 210 to 220 across: inside the inner mask, which ends at 250, but outside the outer
    // one, which ends at 200.
    Panel({60, 0, 10, 10}, inner, "Hidden");
    Step();
    // Canvas coordinates start at the centre of 720 by 1280: 100 - 360 and 100 - 640.
    EXPECT_EQ(mask->CanvasRect(), (Rect{-260, -540, 100, 100}));
    // One quad for the large panel; the hidden one is not drawn at all.
    EXPECT_EQ(Drawn().Geometry().vertices.size(), 4u);
    EXPECT_THAT(NamesAt({175, 175}), ElementsAre("Panel"));
    // Inside the outer mask but not the inner, so both have to agree.
    EXPECT_THAT(NamesAt({125, 125}), ElementsAre());
    EXPECT_THAT(NamesAt({215, 155}), ElementsAre());
    mask->SetEnabled(false);
    EXPECT_THAT(NamesAt({215, 155}), ElementsAre("Hidden", "Panel"));
}

}  // namespace

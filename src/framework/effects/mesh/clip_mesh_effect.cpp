/*
 * Runs a graphic's triangles through `ModifyTriangles` whenever its mesh is built, and swaps in
 * the effect's material while enabled. Changes of colour, clip source, world position or scale
 * mark the vertices dirty, which is what leads back to `ModifyMesh`. `UpdateClipRect` supplies the
 * clip area in canvas space.
 */
#include "framework/effects/mesh/clip_mesh_effect.h"

#include "engine/base/immortal.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/rect_mapping.h"

using namespace Engine;

namespace Framework {
namespace {

/// Shared by all effects, so that a rebuild allocates nothing.
struct Scratch {
    std::vector<Vertex> output;
};

// Returns the lower corner in x and y and the upper one in z and w, relative to the canvas's
// sorting root; all zero without a canvas.
Vector4 CornersInCanvas(const RectTransform& mask) {
    const Ref<Canvas> canvas = Canvas::Of(mask.Owner());
    if (!canvas) return Vector4(0);
    const Matrix4 toCanvas = RelativeMatrix(mask, canvas->SortingRoot().GetTransform());
    const auto place = [&](Vector2 corner) { return Vector2(TransformPoint(toCanvas, Vector3(corner, 0))); };
    return {place(mask.GetRect().Min()), place(mask.GetRect().Max())};
}

}  // namespace

void ClipMeshEffect::SetEffectColor(Color color) {
    if (Assign(effectColor, color)) MarkVerticesDirty();
}

// The same source may have moved since, so this always rebuilds.
void ClipMeshEffect::SetClipSources(Ref<Engine::RectMask> rectMask, Ref<RectTransform> mask) {
    _rectMask = rectMask;
    _mask = mask;
    MarkVerticesDirty();
}

// An explicit mask wins over the `RectMask`. With neither usable, the last area found is returned
// again.
Vector4 ClipMeshEffect::UpdateClipRect() {
    if (_mask) {
        _newRectArea = CornersInCanvas(*_mask);
    } else if (_rectMask && _rectMask->IsActiveAndEnabled()) {
        const Rect rect = _rectMask->CanvasRect();
        _newRectArea = {rect.Min(), rect.Max()};
    }
    return _newRectArea;
}

void ClipMeshEffect::ModifyMesh(Mesh& mesh) {
    if (!IsActiveAndEnabled()) return;
    std::vector<Vertex>& output = Immortal<Scratch>().output;
    mesh.GetTriangleStream(output);
    // The mesh is cleared only after this succeeds, so a refusal leaves it as it was.
    if (!ModifyTriangles(output)) return;
    mesh.Clear();
    mesh.AddTriangleStream(output);
}

void ClipMeshEffect::OnCreate() {
    // Remembered here because `OnDisable` takes the material off the graphic, and `OnEnable` needs
    // it to put it back.
    if (const Ref<Graphic> graphic = GetGraphic(); graphic && !effectMat) effectMat = graphic->GetMaterial();
}

void ClipMeshEffect::OnEnable() {
    MeshEffect::OnEnable();
    if (const Ref<Graphic> graphic = GetGraphic(); graphic && effectMat) graphic->SetMaterial(effectMat);
}

void ClipMeshEffect::OnDisable() {
    MeshEffect::OnDisable();
    if (const Ref<Graphic> graphic = GetGraphic()) graphic->SetMaterial(nullptr);
}

void ClipMeshEffect::Update() {
    const Ref<Graphic> graphic = GetGraphic();
    if (!graphic) return;
    // Combined with the channels already set, so that those needed by others on the canvas stay
    // on.
    if (const Ref<Canvas> canvas = graphic->GetCanvas()) canvas->SetExtraChannels(canvas->ExtraChannels() | channels_);

    const Vector3 scale = GetTransform().LossyScale(), position = GetTransform().Position();
    // Without this test the mesh would be rebuilt in every frame.
    if (NearlyEqual(scale, _lastLossyScale) && NearlyEqual(position, _lastPos)) return;
    _lastLossyScale = scale;
    _lastPos = position;
    graphic->MarkVerticesDirty();
}

}  // namespace Framework

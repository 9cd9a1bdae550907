#include "framework/effects/mesh/text_out_line.h"

#include <algorithm>
#include <optional>
#include <span>

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_scaler.h"

using namespace Engine;

namespace {

/// What is the same for every vertex of a text.
struct Outline {
    float distance;
    Matrix4 compensation;
    Vector3 color;
    float alpha;
    Vector4 clip;
};

/// The canvas turns and scales normals and tangents into its space. They carry a colour and texture coordinates here,
/// and are multiplied by this first, to arrive unchanged. None without a scaled canvas above the text.
std::optional<Matrix4> Compensation(const Transform& text) {
    const Ref<Canvas> canvas = text.Parent() ? Canvas::Of(text.Parent()->Owner()) : nullptr;
    if (!canvas) return std::nullopt;
    Canvas& root = canvas->Root();
    const Ref<CanvasScaler> scaler = root.GetComponent<CanvasScaler>();
    if (!scaler) return std::nullopt;

    Vector3 canvasScale(1);
    if (scaler->mode == ScaleMode::ScaleWithScreenSize) {
        const bool overlay = root.Mode() == CanvasMode::Overlay;
        canvasScale = overlay ? Vector3(scaler->ScaleFactor()) : root.GetTransform().LossyScale();
    }
    const Quaternion turnBack =
        Inverse(text.Rotation()) * Canvas::Of(text.Owner())->SortingRoot().GetTransform().Rotation();
    return Compose({}, {}, SafeDivide(canvasScale, text.LossyScale())) * Compose({}, turnBack, Vector3(1));
}

struct Edge {
    Vector2 direction{0};
    Vector4 uvPerUnit{0};

    /// An edge of no length, as a blank's are, has neither.
    Edge(const Vertex& from, const Vertex& to) {
        const Vector2 delta(to.position - from.position);
        const float length = Length(delta);
        if (length <= 1e-5f) return;
        direction = delta / length;
        uvPerUnit = (to.uv0 - from.uv0) / length;
    }

    /// How far the texture coordinates move when the position moves by `distance` along an axis.
    Vector4 UvShift(int axis, float distance) const { return uvPerUnit * (direction[axis] > 0 ? distance : -distance); }
};

/// Two numbers below 1 in one: whole millionths of the first, and the second as the fraction.
float PackShift(const Vector4& shift) {
    return static_cast<float>(ToInt(std::abs(shift.x) * 1e6f)) + std::abs(shift.y);
}

/// Minimum x and y, then maximum x and y.
Vector4 Bounds(Vector2 a, Vector2 b, Vector2 c) {
    using std::max, std::min;
    return {min(min(a.x, b.x), c.x), min(min(a.y, b.y), c.y), max(max(a.x, b.x), c.x), max(max(a.y, b.y), c.y)};
}

void Widen(std::span<Vertex, 3> triangle, const Outline& outline) {
    const Vertex &p = triangle[0], &q = triangle[1], &r = triangle[2];
    const Vector4 box = Bounds(p.position, q.position, r.position);
    const Vector2 centre = Vector2(box.x + box.z, box.y + box.w) * 0.5f;
    const Vector4 glyphRect = outline.compensation * Bounds(p.uv0, q.uv0, r.uv0);

    const Edge first(p, q), second(q, r);
    const bool firstIsLevel = std::abs(first.direction.x) > std::abs(second.direction.x);
    const Vector4 shiftRight = (firstIsLevel ? first : second).UvShift(0, outline.distance);
    const Vector4 shiftUp = (firstIsLevel ? second : first).UvShift(1, outline.distance);

    for (Vertex& vertex : triangle) {
        const Vector2 side(vertex.position.x > centre.x ? 1 : -1, vertex.position.y > centre.y ? 1 : -1);
        const Vector4 shift = shiftRight * side.x + shiftUp * side.y;
        vertex.position = Vector3(Vector2(vertex.position) + side * outline.distance, 0);
        vertex.normal = outline.color;
        vertex.tangent = glyphRect;
        vertex.uv0 += shift;
        vertex.uv1 = {PackShift(shift), outline.alpha, shift.z, shift.w};
        vertex.uv2.x = outline.clip.x;
        vertex.uv2.y = outline.clip.y;
        vertex.uv3.x = outline.clip.z;
        vertex.uv3.y = outline.clip.w;
    }
}

}  // namespace

KAVEL_REGISTER(TextOutLine)
KAVEL_REGISTER(Framework::utils::TextOutLineList)

bool TextOutLine::ModifyTriangles(std::vector<Vertex>& vertices) {
    const std::optional<Matrix4> compensation = Compensation(GetTransform());
    if (!compensation) return false;

    const Outline outline{.distance = effectDistance,
                          .compensation = *compensation,
                          .color = TransformVector(*compensation, {effectColor.r, effectColor.g, effectColor.b}),
                          .alpha = effectColor.a * GetGraphic()->GetColor().a,
                          .clip = UpdateClipRect()};
    for (std::size_t i = 0; i + 3 <= vertices.size(); i += 3) Widen(std::span(vertices).subspan(i).first<3>(), outline);
    return true;
}

void TextOutLine::OnEnable() {
    ClipMeshEffect::OnEnable();
    const Ref<Transform> parent = GetTransform().Parent();
    if (const auto nearest = parent ? parent->GetComponentInParent<Engine::RectMask>() : nullptr) SetRectMask(nearest);
}

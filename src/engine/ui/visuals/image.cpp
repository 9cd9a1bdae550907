/*
 * Builds an image's mesh as a plain quad, as nine slices or as a partly filled shape, and reports
 * the size it would like to have. Sprite and mode affect both, so their setters mark everything
 * dirty, while the fill settings touch the vertices alone. Sprite pixels become canvas units
 * through UnitsPerPixel wherever a size or a border is needed.
 */
#include "engine/ui/visuals/image.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

/// A sprite with this many pixels to the world unit has one pixel to the canvas unit.
constexpr float kReferencePixelsPerUnit = 100;

/// A rectangle with its texture coordinates, addressed in fractions of it.
struct Patch {
    Rect rect;
    Rect uv;
    Color32 color;

    void AddVertex(Mesh& mesh, Vector2 at) const {
        mesh.AddVertex(Vector3(rect.Min() + rect.Size() * at, 0), color, uv.Min() + uv.Size() * at);
    }

    // Cuts the same fractions out of the rectangle and the texture, so a partial fill uncovers the
    // picture instead of squeezing it.
    void AddPart(Mesh& mesh, Vector2 from, Vector2 to) const {
        const auto part = [&](const Rect& whole) {
            return Rect::FromMinMax(whole.Min() + whole.Size() * from, whole.Min() + whole.Size() * to);
        };
        mesh.AddRect(part(rect), color, part(uv));
    }
};

void AddSlices(Mesh& mesh, const Patch& whole, const Rect& innerUv, Vector4 border) {
    // A border that doesn't fit shrinks on all sides, so that round corners stay round.
    for (int axis = 0; axis < 2; ++axis) {
        // Elements `axis` and `axis + 2` are opposite sides. Borders of 30 and 30 in a width of 40
        // scale by 2/3 to 20 each, and the height is then checked with the reduced border.
        const float both = border[axis] + border[axis + 2];
        if (both > whole.rect.Size()[axis]) border *= whole.rect.Size()[axis] / both;
    }
    const std::array cuts{whole.rect.Min(), whole.rect.Min() + Vector2(border.x, border.y),
                          whole.rect.Max() - Vector2(border.z, border.w), whole.rect.Max()};
    // Taken from the sprite's full border, so a shrunken border still shows all of its picture.
    const std::array uvCuts{whole.uv.Min(), innerUv.Min(), innerUv.Max(), whole.uv.Max()};
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            const auto slice = [&](const auto& at) {
                return Rect::FromMinMax({at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y});
            };
            // A side without a border, or a middle squeezed to nothing, gives an empty slice.
            if (slice(cuts).width > 0 && slice(cuts).height > 0) mesh.AddRect(slice(cuts), whole.color, slice(uvCuts));
        }
    }
}

/// A fan about the centre, with a vertex at each corner that it passes.
void AddSector(Mesh& mesh, const Patch& whole, float turns, bool clockwise) {
    const auto addRim = [&](float turn) {
        // Turn 0 points straight up; clockwise goes to the right from there.
        const Vector2 direction{std::sin(turn * 2 * kPi) * (clockwise ? 1.f : -1.f), std::cos(turn * 2 * kPi)};
        // Stretches the direction until its longer component is 0.5, which puts the point on the
        // edge of the unit square: turn 0 gives (0.5, 1), and 0.125 clockwise gives the corner (1,
        // 1).
        whole.AddVertex(mesh, 0.5f + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y))));
    };
    whole.AddVertex(mesh, Vector2(0.5f));
    addRim(0);
    // In the unit square the corners lie at odd eighths of a turn, whatever shape the rectangle
    // has. Without these vertices a triangle would cut the corner off. For 0.3 turns the rim
    // points are 0, 0.125 and 0.3, which make two triangles.
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        if (corner < turns) addRim(corner);
    }
    addRim(turns);
    // The indices count from 0, so the mesh must be empty when the sector is added.
    for (std::uint32_t i = 2; i < mesh.vertices.size(); ++i) mesh.AddTriangle(0, i - 1, i);
}

void AddFill(Mesh& mesh, const Patch& whole, FillMethod method, float amount, bool reversed) {
    if (amount <= 0) return;
    if (method == FillMethod::Radial) return AddSector(mesh, whole, amount, !reversed);
    const int axis = method == FillMethod::Horizontal ? 0 : 1;
    Vector2 from(0), to(1);
    // An amount of 0.3 covers 0 to 0.3, or 0.7 to 1 when reversed.
    reversed ? from[axis] = 1 - amount : to[axis] = amount;
    whole.AddPart(mesh, from, to);
}

}  // namespace

KAVEL_REGISTER(Image)

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (Assign(sprite_, std::move(sprite))) MarkAllDirty();
}

void Image::SetMode(ImageMode mode) {
    if (Assign(mode_, mode)) MarkAllDirty();
}

void Image::SetFillMethod(FillMethod method, bool reversed) {
    if (Assign(fillMethod_, method)) MarkVerticesDirty();
    if (Assign(fillReversed_, reversed)) MarkVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    if (Assign(fillAmount_, Clamp01(amount))) MarkVerticesDirty();
}

float Image::UnitsPerPixel() const {
    // Needs a sprite, which the callers check. At 200 pixels per unit a pixel is 0.5 canvas units.
    return sprite_->pixelsPerUnit > 0 ? kReferencePixelsPerUnit / sprite_->pixelsPerUnit : 1;
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    RectTransform& rect = GetRectTransform();
    // Must be worked out before either anchor is set. Anchors at 0.2 and 0.6 with a pivot of 0.5
    // both move to 0.4.
    const Vector2 anchor = rect.AnchorMin() + (rect.AnchorMax() - rect.AnchorMin()) * rect.Pivot();
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetSizeDelta(sprite_->rect.Size() * UnitsPerPixel());
}

LayoutSize Image::Measure(Axis axis) {
    if (!sprite_) return {};
    const int lane = static_cast<int>(axis);
    // A sliced sprite asks for its two borders alone, since the middle can stretch or vanish.
    const float pixels =
        mode_ == ImageMode::Sliced ? sprite_->border[lane] + sprite_->border[lane + 2] : sprite_->rect.Size()[lane];
    return {0, pixels * UnitsPerPixel()};
}

void Image::PopulateMesh(Mesh& mesh) {
    const Patch whole{GetRectTransform().GetRect(), sprite_ ? sprite_->Uv() : Rect{0, 0, 1, 1},
                      Color32::From(GetColor())};
    // Filling works on the plain colour too, whereas slicing without a sprite falls through to the
    // single quad.
    if (mode_ == ImageMode::Filled) {
        AddFill(mesh, whole, fillMethod_, Clamp01(fillAmount_), fillReversed_);
    } else if (mode_ == ImageMode::Sliced && sprite_) {
        AddSlices(mesh, whole, sprite_->InnerUv(), sprite_->border * UnitsPerPixel());
    } else {
        mesh.AddRect(whole.rect, whole.color, whole.uv);
    }
}

}  // namespace Engine

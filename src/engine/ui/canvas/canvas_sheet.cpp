/*
 * Keeps an ordered list of graphics and one batch made from it, and refills the batch only after a
 * change. Listing compares each graphic with the one that held its position before; refreshing
 * compares the recorded look, place and surroundings. A raycast reads the same list backwards.
 * `BeginListing`, `List` and `EndListing` run in that order before the list is used, and the
 * scopes given to `List` must index the surroundings passed later.
 */
#include "engine/ui/canvas/canvas_sheet.h"

#include <algorithm>

#include "engine/base/console.h"
#include "engine/ui/canvas/rect_mapping.h"

namespace Engine {
namespace {

/// Whether every vertex lies beyond the same edge of the clip.
bool IsCutAway(const Mesh& mesh, const Matrix4& toSheet, const Rect& clip) {
    // One bit for each edge, and the AND keeps the edges that all vertices so far are beyond. One
    // vertex to the left (0001) and one to the right (0010) leave 0, so the mesh is kept, as it
    // may cross the clip. An empty mesh counts as cut away.
    unsigned beyond = 0b1111;
    for (const Vertex& vertex : mesh.vertices) {
        const Vector3 p = TransformPoint(toSheet, vertex.position);
        beyond &= (p.x <= clip.x) | (p.x >= clip.Max().x) << 1 | (p.y <= clip.y) << 2 | (p.y >= clip.Max().y) << 3;
        if (beyond == 0) return false;
    }
    return true;
}

}  // namespace

void CanvasSheet::List(Graphic& graphic, int scope) {
    if (listed_ < entries_.size() && entries_[listed_].graphic == &graphic) {
        entries_[listed_].scope = scope;
        entries_[listed_].rect = &graphic.GetRectTransform();  // A new graphic may have a freed one's address.
    } else {
        // The first mismatch drops the old list from here on, and the rest is appended. If A B C
        // becomes A C, then B and C go and C is added again.
        entries_.resize(listed_);
        entries_.push_back({&graphic, &graphic.GetRectTransform(), scope});
        relisted_ = true;
    }
    ++listed_;
}

void CanvasSheet::EndListing() {
    // Finds graphics missing at the end, which `List` can't notice: A B C listed again as A B
    // gives 2 against 3.
    relisted_ |= listed_ != entries_.size();
    entries_.resize(listed_);
}

bool CanvasSheet::IsCurrent(std::span<const Surroundings> surroundings) const {
    // Must come first, as `batchedIn_` matches the entries in number only after a refresh.
    if (relisted_) return false;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& entry = entries_[i];
        if (entry.look != entry.graphic->look_ || entry.place != entry.rect->WorldVersion() ||
            batchedIn_[i] != surroundings[entry.scope]) {
            return false;
        }
    }
    return true;
}

bool CanvasSheet::Refresh(std::span<const Surroundings> surroundings) {
    if (IsCurrent(surroundings)) return false;
    relisted_ = false;
    batch_->Clear();
    batchedIn_.clear();
    toSheet_ = canvas_.GetTransform().WorldToLocal();
    for (Entry& entry : entries_) {
        // Recorded before the graphic is added, so that `batchedIn_` has its element for each
        // entry, even one that is too transparent to be drawn.
        entry.look = entry.graphic->look_;
        entry.place = entry.rect->WorldVersion();
        batchedIn_.push_back(surroundings[entry.scope]);
        Guarded([&] { AddToBatch(entry, surroundings[entry.scope]); });
    }
    return true;
}

void CanvasSheet::AddToBatch(const Entry& entry, const Surroundings& around) {
    const Graphic& graphic = *entry.graphic;
    const Color tint = graphic.tint_.WithAlpha(graphic.tint_.a * around.alpha);
    if (tint.a <= 0) return;

    const bool invertible = toSheet_[3][3] != 0;  // Not so for a canvas that is scaled to 0 along z.
    const Matrix4 toSheet =
        invertible ? toSheet_ * entry.rect->LocalToWorld() : RelativeMatrix(*entry.rect, canvas_.GetTransform());
    const auto add = [&](const Mesh& mesh, const DrawState& state) {
        if (state.clip && IsCutAway(mesh, toSheet, *state.clip)) return;
        batch_->Add(mesh, state, toSheet, tint, around.channels);
    };
    add(graphic.mesh_, {graphic.material_, graphic.MainTexture(), around.clip});
    for (const auto& layer : graphic.layers_) add(layer.mesh, {layer.material, layer.texture, around.clip});
}

void CanvasSheet::Raycast(Vector2 screenPoint, std::span<const Surroundings> surroundings,
                          std::vector<RaycastHit>& hits) const {
    const Ref<Camera> camera = canvas_.GetCamera();
    if (canvas_.Mode() != CanvasMode::Overlay && (!camera || !camera->IsActiveAndEnabled())) return;

    const ScreenRay ray(screenPoint, camera);
    const std::optional<Vector2> onSheet = ray.LocalPointOn(canvas_.GetTransform());
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        const Surroundings& around = surroundings[entry->scope];
        if (!entry->graphic->raycastTarget_ || !around.blocksPointer) continue;
        // Clips are in the sheet's space, so they are tested with the point on the sheet. Without
        // such a point a clipped graphic can't be hit.
        if (around.clip && !(onSheet && around.clip->Contains(*onSheet))) continue;
        // The graphic may be turned out of the canvas's plane, so the ray is met with its own
        // rectangle.
        const std::optional<Vector2> point = ray.LocalPointOn(*entry->rect);
        if (point && entry->rect->GetRect().Contains(*point)) {
            hits.push_back({entry->graphic->Owner(), entry->graphic, camera});
        }
    }
}

}  // namespace Engine

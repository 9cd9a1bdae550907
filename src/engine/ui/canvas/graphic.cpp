/*
 * Builds the meshes of graphics when they are needed, and lets the canvases see what has changed.
 * A change of shape or colour puts a graphic into a shared queue, which `RebuildAll` works off. A
 * new material or tint only gives it a new look number, at which its sheet refills the batch from
 * the mesh that is there. Enabling and disabling also note a change of structure, as only enabled
 * graphics are listed.
 */
#include "engine/ui/canvas/graphic.h"

#include "engine/async/time.h"
#include "engine/base/console.h"
#include "engine/base/immortal.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvases.h"
#include "engine/ui/canvas/mesh_effect.h"
#include "engine/ui/layout/layout.h"

namespace Engine {
namespace {

struct Waiting {
    std::vector<Ref<Graphic>> graphics;
    // Makes a nested call of `RebuildAll` return at once.
    bool rebuilding = false;
};

// Shared by all graphics, so that a new one at a freed one's address can't pass for it in a sheet.
std::uint64_t lastLook = 0;

}  // namespace

void GraphicQueue::Add(Graphic& graphic) {
    if (!std::exchange(graphic.queued_, true)) Immortal<Waiting>().graphics.emplace_back(graphic);
}

void GraphicQueue::RebuildAll() {
    auto& waiting = Immortal<Waiting>();
    if (std::exchange(waiting.rebuilding, true)) return;
    // Fixed at the start: if 3 wait and a rebuild marks another, the first 3 are erased and the
    // fourth stays for the next run.
    const auto count = std::ssize(waiting.graphics);
    for (int i = 0; i < count; ++i) {
        Graphic* const graphic = waiting.graphics[i].Get();
        if (graphic == nullptr) continue;
        // Cleared before the rebuild, so that a mark made during it queues the graphic again. A
        // disabled one is cleared too, or `OnEnable` couldn't queue it.
        graphic->queued_ = false;
        if (graphic->IsActiveAndEnabled()) Guarded([&] { graphic->Rebuild(); });
    }
    waiting.graphics.erase(waiting.graphics.begin(), waiting.graphics.begin() + count);
    waiting.rebuilding = false;
}

void Graphic::NoteNewLook() { look_ = ++lastLook; }

void Graphic::SetColor(Color color) {
    if (Assign(color_, color)) MarkVerticesDirty();
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    if (Assign(material_, std::move(material))) NoteNewLook();
}

void Graphic::SetTint(Color tint) {
    if (Assign(tint_, tint)) NoteNewLook();
}

void Graphic::CrossFadeTint(Color target, float duration) {
    // A fade still running would go on writing the tint against the new one.
    fade_.Stop();
    tintTarget_ = target;
    if (duration > 0 && IsActiveAndEnabled() && target != tint_) {
        fade_ = StartRoutine(FadeRoutine(duration));
    } else {
        SetTint(target);
    }
}

Routine Graphic::FadeRoutine(float duration) {
    const Color from = tint_;
    const double start = Time::Now(Clock::Unscaled);
    while (!Time::HasReached(start + duration, Clock::Unscaled)) {
        // From alpha 1 to 0 over 0.5 seconds, 0.125 seconds in: the share is 0.25 and the alpha
        // 0.75.
        SetTint(Lerp(from, tintTarget_, static_cast<float>(Time::Now(Clock::Unscaled) - start) / duration));
        co_yield Wait::Frame();
    }
    // The last step in the loop falls short of the target, so it is set exactly here.
    SetTint(tintTarget_);
}

Ref<Canvas> Graphic::GetCanvas() const { return Canvas::Of(Owner()); }

void Graphic::MarkVerticesDirty() {
    if (IsActiveAndEnabled()) GraphicQueue::Add(*this);
}

void Graphic::MarkAllDirty() {
    if (!IsActiveAndEnabled()) return;
    GraphicQueue::Add(*this);
    Layout::MarkDirty(Owner());
}

void Graphic::PopulateMesh(Mesh& mesh) { mesh.AddRect(GetRectTransform().GetRect(), Color32::From(color_)); }

Mesh& Graphic::AddLayer(std::shared_ptr<Texture> texture, std::shared_ptr<Material> material) {
    // Only the last layer can be shared; adding to an earlier one would draw under those after it.
    if (layers_.empty() || layers_.back().texture != texture || layers_.back().material != material) {
        layers_.push_back({{}, std::move(texture), std::move(material)});
    }
    return layers_.back().mesh;
}

void Graphic::Rebuild() {
    // Comes before the early return, as a mesh that is merely cleared must reach the batch too.
    NoteNewLook();
    mesh_.Clear();
    layers_.clear();
    const Vector2 size = GetRectTransform().Size();
    if (size.x < 0 || size.y < 0) return;  // Squeezed inside out by its margins.

    PopulateMesh(mesh_);
    for (std::size_t i = 1; i < Owner().Components().size(); ++i) {
        Component* const component = Owner().Components()[i].get();
        if (component == this || !component->IsActiveAndEnabled()) continue;
        if (auto* effect = dynamic_cast<MeshEffect*>(component)) effect->ModifyMesh(mesh_);
    }
}

void Graphic::OnEnable() {
    NoteNewLook();
    MarkAllDirty();
    Canvases::NoteStructureChange();
}

void Graphic::OnDisable() {
    // Ends a running fade at its target, so that the graphic doesn't come back half faded.
    CrossFadeTint(tintTarget_, 0);
    Layout::MarkDirty(Owner());
    Canvases::NoteStructureChange();
}

}  // namespace Engine

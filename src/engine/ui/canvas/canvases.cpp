/*
 * Keeps the enabled canvases and takes them through each frame. The layout phase fits the roots to
 * the screen, then rebuilds dirty layout, then queued meshes. When a draw list is collected, the
 * hierarchy is flattened into scopes and sheets if it has changed, the surroundings of each scope
 * are worked out, and the sheets with something to draw are handed over. A raycast resolves the
 * same lists first. Enabling or disabling a canvas only edits the registry and sets a flag, and
 * the walk waits for the next draw or raycast.
 */
#include "engine/ui/canvas/canvases.h"

#include <algorithm>
#include <tuple>

#include "engine/base/immortal.h"
#include "engine/graphics/draw_list.h"
#include "engine/scene/frame.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/canvas_sheet.h"
#include "engine/ui/canvas/rect_mapping.h"
#include "engine/ui/canvas/rect_mask.h"
#include "engine/ui/layout/layout.h"

namespace Engine::Canvases {
namespace {

/// An object with a canvas, a group or a mask, which hold for all that is below it.
struct Scope {
    // Index into `scopes_`, and so into the surroundings too; -1 for a root's.
    int outer = -1;
    CanvasSheet* sheet = nullptr;
    const Canvas* canvas = nullptr;  ///< The nearest.
    const CanvasGroup* group = nullptr;
    const RectMask* mask = nullptr;
};

// Rectangles that don't meet give a size of 0, never a negative one: 0 to 10 and 20 to 30 start at
// 20 with a width of max(10 - 20, 0) = 0.
Rect Intersect(const Rect& a, const Rect& b) {
    const Vector2 min{std::max(a.x, b.x), std::max(a.y, b.y)};
    return {min.x, min.y, std::max(std::min(a.Max().x, b.Max().x) - min.x, 0.f),
            std::max(std::min(a.Max().y, b.Max().y) - min.y, 0.f)};
}

/// The hierarchy under the canvases, flattened, so that a frame without changes walks no tree.
class Registry {
public:
    // Held by pointer, so that the sheets stay where `drawn_` and `scopes_` point while this
    // grows.
    std::vector<std::unique_ptr<CanvasSheet>> enabled;  ///< A sheet for each canvas, in the order they were enabled.
    bool structureChanged = false;
    std::uint64_t version = 0;

    void Draw(DrawList& list) {
        Resolve();
        for (CanvasSheet* sheet : drawn_) {
            if (sheet->Refresh(surroundings_)) ++version;
            Canvas& canvas = sheet->GetCanvas();
            // Skipped only after the version is counted, as a batch that has just become empty
            // changes the picture too.
            if (sheet->GetBatch()->Draws().empty()) continue;
            const DrawItem item{sheet->GetBatch(), canvas.GetTransform().LocalToWorld(), canvas.GetSortingLayer(),
                                canvas.SortingOrder()};
            switch (canvas.Mode()) {
                case CanvasMode::Overlay:
                    list.AddOverlay(item);
                    break;
                case CanvasMode::Camera:
                    list.AddToCamera(item, *canvas.GetCamera());
                    break;
                case CanvasMode::World:
                    list.AddToWorld(item, canvas.Owner().Layer());
                    break;
            }
        }
    }

    std::vector<RaycastHit> Raycast(Vector2 screenPoint) {
        Resolve();
        std::vector<CanvasSheet*> sheets(drawn_.rbegin(), drawn_.rend());
        // Sorts in descending order, so what is drawn last comes first. Canvases without a camera
        // get an infinite depth and precede the rest. The distance is negated: at 5 and 8 units
        // the keys are -5 and -8, and the nearer wins. Ties keep the reversed hierarchy order, as
        // the sort is stable.
        std::ranges::stable_sort(sheets, std::greater(), [](const CanvasSheet* sheet) {
            Canvas& canvas = sheet->GetCanvas();
            const Ref<Camera> camera = canvas.GetCamera();
            const float nearness = camera ? -camera->WorldToScreenPoint(canvas.Root().GetTransform().Position()).z : 0;
            return std::tuple(camera ? camera->depth : INFINITY, canvas.GetSortingLayer(), canvas.SortingOrder(),
                              nearness);
        });
        std::vector<RaycastHit> hits;
        for (const CanvasSheet* sheet : sheets) sheet->Raycast(screenPoint, surroundings_, hits);
        return hits;
    }

private:
    /// Brings the lists in line with the hierarchy, and works out the surroundings of each scope.
    void Resolve() {
        // Relisting is needed only for a change of structure; alpha, masks and channels are read
        // afresh below each time.
        if (structureChanged || hierarchyVersion_ != Transform::HierarchyVersion()) Relist();
        surroundings_.clear();
        for (const Scope& scope : scopes_) {
            // The outer scope comes earlier in the list, so its surroundings are already there.
            Surroundings around = scope.outer >= 0 ? surroundings_[scope.outer] : Surroundings{};
            around.channels = scope.canvas->ExtraChannels();
            // A clip is in the space of its own sheet and means nothing in another.
            if (scope.outer >= 0 && scopes_[scope.outer].sheet != scope.sheet) around.clip.reset();
            if (scope.group != nullptr) {
                // Groups multiply: 0.5 inside 0.5 gives 0.25.
                around.alpha *= Clamp01(scope.group->alpha);
                around.blocksPointer &= scope.group->blocksPointer;
            }
            if (scope.mask != nullptr) {
                const Rect own = BoundsIn(scope.mask->GetRectTransform(), scope.sheet->GetCanvas().GetTransform());
                // Without an outer clip the mask is intersected with itself, which leaves it as it
                // is.
                around.clip = Intersect(around.clip.value_or(own), own);
            }
            surroundings_.push_back(around);
        }
    }

    void Relist() {
        structureChanged = false;
        hierarchyVersion_ = Transform::HierarchyVersion();
        const std::size_t drawnBefore = drawn_.size();
        scopes_.clear();
        drawn_.clear();
        for (const auto& sheet : enabled) sheet->BeginListing();
        for (const auto& sheet : enabled) {
            Canvas& canvas = sheet->GetCanvas();
            // The walk reaches inner canvases by itself, so only roots start one. The second test
            // keeps an object with two canvases from being walked twice.
            if (canvas.IsRoot() && canvas.GetComponent<Canvas>() == &canvas) List(canvas.Owner(), -1);
        }
        for (const auto& sheet : enabled) sheet->EndListing();
        // A sheet that is no longer drawn isn't refreshed either, so its loss has to be noticed
        // here.
        if (drawn_.size() != drawnBefore) ++version;
    }

    void List(const SceneObject& object, int scope) {
        if (!object.ActiveInHierarchy()) return;
        if (object.GetRectTransform() && !ListComponents(object, scope)) return;
        // `scope` is this call's own copy, so what the object changed in it holds for its children
        // but not for its siblings.
        for (const Transform* child : object.GetTransform().Children()) List(child->Owner(), scope);
    }

    /// Moves `scope` to the object's own, if it makes one. False when a disabled canvas hides the object.
    bool ListComponents(const SceneObject& object, int& scope) {
        Scope own{.outer = scope};
        // The group and the mask aren't taken over: they arrive through the outer surroundings,
        // and would otherwise count twice.
        if (scope >= 0) own = {scope, scopes_[scope].sheet, scopes_[scope].canvas};
        const Canvas* canvas = nullptr;
        // Graphics are collected first and listed at the end, as a canvas or group further on in
        // the components may still change their scope.
        graphics_.clear();
        for (const auto& component : std::span(object.Components()).subspan(1)) {
            if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
                if (graphic->IsActiveAndEnabled()) graphics_.push_back(graphic);
            } else if (const auto* found = dynamic_cast<Canvas*>(component.get())) {
                // Taken even if it is disabled: it is then not found among the enabled ones, and
                // the object is hidden with all below it.
                if (canvas == nullptr) canvas = found;
            } else if (component->IsActiveAndEnabled()) {
                if (const auto* group = dynamic_cast<CanvasGroup*>(component.get())) own.group = group;
                if (const auto* mask = dynamic_cast<RectMask*>(component.get())) own.mask = mask;
            }
        }
        if (canvas != nullptr) {
            const auto sheet = std::ranges::find(enabled, canvas, [](const auto& each) { return &each->GetCanvas(); });
            if (sheet == enabled.end()) return false;
            own.canvas = canvas;
            // Any other inner canvas keeps the outer sheet, and its graphics are drawn there in
            // their turn.
            if (scope < 0 || canvas->OverrideSorting()) own.sheet = drawn_.emplace_back(sheet->get());
        }
        if (canvas != nullptr || own.group != nullptr || own.mask != nullptr) {
            scope = static_cast<int>(scopes_.size());
            scopes_.push_back(own);
        }
        // Runs before the children are visited, which puts parents under them.
        for (Graphic* graphic : graphics_) own.sheet->List(*graphic, scope);
        return true;
    }

    std::uint64_t hierarchyVersion_ = 0;
    std::vector<CanvasSheet*> drawn_;  ///< Those of the sorting roots, in hierarchy order.
    std::vector<Scope> scopes_;        ///< Outer before inner.
    std::vector<Surroundings> surroundings_;
    std::vector<Graphic*> graphics_;  ///< Of the object that is being listed.
};

Registry& All() { return Immortal<Registry>(); }

KAVEL_AT_LOAD(Frame::AddSystem(Frame::Phase::Layout, ForceUpdate))
KAVEL_AT_LOAD(DrawList::Collecting().Subscribe([](DrawList& list) { All().Draw(list); }))

}  // namespace

void ForceUpdate() {
    // By index, as components that are told of a new size may enable canvases.
    for (std::size_t i = 0; i < All().enabled.size(); ++i) All().enabled[i]->GetCanvas().FitToScreen();
    // Layout precedes the meshes: a rectangle that changes queues its graphic, which is then built
    // in the same call.
    Layout::RebuildDirty();
    GraphicQueue::RebuildAll();
}

std::vector<RaycastHit> Raycast(Vector2 screenPoint) { return All().Raycast(screenPoint); }
std::uint64_t Version() { return All().version; }
void NoteStructureChange() { All().structureChanged = true; }

void Add(Canvas& canvas) {
    All().enabled.push_back(std::make_unique<CanvasSheet>(canvas));
    NoteStructureChange();
}

void Remove(Canvas& canvas) {
    // This destroys the sheet while the lists may still point to it. The note makes `Resolve`
    // replace them before they are used again.
    std::erase_if(All().enabled, [&](const auto& sheet) { return &sheet->GetCanvas() == &canvas; });
    NoteStructureChange();
}

}  // namespace Engine::Canvases

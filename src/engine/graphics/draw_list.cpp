/*
 * Rebuilds the passes that a frame is drawn from, reusing their memory. The passes are laid out
 * first, then listeners and renderers add items, and sorting comes last. Each way of adding only
 * picks the passes an item belongs to; one shared helper then records the distance and sequence
 * that the sort needs.
 */
#include "engine/graphics/draw_list.h"

#include <algorithm>
#include <tuple>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/base/application.h"
#include "engine/base/console.h"
#include "engine/base/immortal.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/frame.h"

namespace Engine {
namespace {

struct CollectingEvent : Event<DrawList&> {};

/// NaN, which would upset a sort, becomes the lowest value.
float Sortable(float value) { return Clamp(value, -HUGE_VALF, HUGE_VALF); }

void Append(DrawList::Pass& pass, const DrawItem& item) {
    // Counting the draws later follows the batch pointer unchecked, so an item without a batch
    // must not get in.
    if (!item.batch || item.batch->Draws().empty()) return;
    // Column 3 of the matrix is the batch's origin, and that point alone decides the distance.
    // Camera space looks along -z, hence the minus. Overlay items all get 0.
    const float distance = pass.camera ? -(pass.view * item.toWorld[3]).z : 0;
    pass.items.push_back({item, Sortable(distance), pass.items.size()});
}

// The distances are swapped between the sides to put far before near: 10 against 4 compares 4 <
// 10, so the one at 10 goes first. The sequence settles ties, as the sort used is not stable.
bool DrawnBefore(const DrawList::Entry& a, const DrawList::Entry& b) {
    return std::tie(a.layer, a.order, b.distance, a.sequence) < std::tie(b.layer, b.order, a.distance, b.sequence);
}

KAVEL_AT_LOAD(Frame::AddSystem(Frame::Phase::Draw, [] { DrawList::Current().Rebuild(); }))

}  // namespace

DrawList& DrawList::Current() { return Immortal<DrawList>(); }
Event<DrawList&>& DrawList::Collecting() { return Immortal<CollectingEvent>(); }

void DrawList::AddToWorld(const DrawItem& item, int objectLayer) {
    for (Pass& pass : passes_) {
        // The `& 31` keeps the shift within the mask's 32 bits, so layer 33 counts as layer 1.
        // Mask 8 shows layer 3: 8 >> 3 & 1 is 1.
        if (pass.camera && (pass.camera->cullingMask >> (objectLayer & 31) & 1) != 0) Append(pass, item);
    }
}

void DrawList::AddToCamera(const DrawItem& item, const Camera& camera) {
    for (Pass& pass : passes_) {
        if (pass.camera.Get() == &camera) Append(pass, item);
    }
}

// There is always a last pass: the list starts with one, and each rebuild makes one more than
// there are cameras.
void DrawList::AddOverlay(const DrawItem& item) { Append(passes_.back(), item); }

std::size_t DrawList::DrawCount() const {
    std::size_t count = 0;
    for (const Pass& pass : passes_) {
        for (const DrawItem& item : pass.items) count += item.batch->Draws().size();
    }
    return count;
}

void DrawList::Rebuild() {
    BeginPasses();
    Guarded([this] { Collecting().Raise(*this); });
    Renderer::AddAllTo(*this);
    for (Pass& pass : passes_) std::ranges::sort(pass.items, DrawnBefore);
}

void DrawList::BeginPasses() {
    const auto cameras = Camera::All();
    passes_.resize(cameras.size() + 1);
    for (Pass& pass : passes_) pass.items.clear();

    // A stable sort that needs no memory, and leaves each pass the memory of its items.
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        // Only passes before `place` are compared, and these already hold this frame's cameras.
        // Depths 2, 0, 1 become 0, 2 and then 0, 1, 2. The strict comparison keeps equal depths in
        // the order of enabling.
        std::size_t place = i;
        for (; place > 0 && passes_[place - 1].camera->depth > cameras[i]->depth; --place) {
            passes_[place].camera = passes_[place - 1].camera;
        }
        passes_[place].camera = cameras[i];
    }
    // Filled in only now, because the sort moves the cameras and not the rest of the pass.
    for (Pass& pass : std::span(passes_).first(cameras.size())) {
        pass.view = pass.camera->WorldToCameraMatrix();
        pass.projection = pass.camera->ProjectionMatrix();
        pass.clearColor = pass.camera->backgroundColor;
    }

    constexpr float kOverlayDepth = 1e5f;
    const Vector2 screen = Application::Host().screenSize;
    Pass& overlay = passes_.back();
    // This pass may have been a camera's in the last frame, when there were more cameras, so every
    // field is set anew.
    overlay.camera = nullptr;
    overlay.view = Matrix4(1);
    overlay.projection = glm::orthoRH_NO(0.f, screen.x, 0.f, screen.y, -kOverlayDepth, kOverlayDepth);
    overlay.clearColor.reset();
}

}  // namespace Engine

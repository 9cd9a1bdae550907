/*
 * Keeps a queue of rectangles whose layout is out of date and works it off in rounds. `MarkDirty`
 * climbs to the outermost layout concerned and queues it once; `RebuildDirty` hands each entry to
 * `RebuildNow`, which arranges widths and then heights from the top down. Controllers ask `SizeOf`
 * for what the sources on an object want. Arranging may mark rectangles again, so both loops are
 * bounded.
 */
#include "engine/ui/layout/layout.h"

#include <algorithm>
#include <climits>
#include <unordered_set>

#include "engine/base/console.h"
#include "engine/base/immortal.h"
#include "engine/scene/scene_object.h"

namespace Engine::Layout {
namespace {

/// Arranging resizes rectangles, which marks layouts in turn. Controllers that never agree go on in the next frame.
constexpr int kMaxRounds = 8;

// `waiting` decides whether an entry of `order` still counts. `RebuildNow` removes a rectangle
// from `waiting` alone, and `RebuildDirty` skips what it then finds in `order`.
struct Queue {
    std::vector<Ref<RectTransform>> order;
    std::unordered_set<Ref<RectTransform>> waiting;
};

template <class Interface, class Visitor>
void ForEachEnabled(const SceneObject& object, Visitor visit) {
    for (std::size_t i = 1; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (!component.IsActiveAndEnabled()) continue;
        if (auto* found = dynamic_cast<Interface*>(&component)) visit(*found);
    }
}

struct Controllers {
    bool ofSelf = false;
    bool ofChildren = false;
};

Controllers ControllersOn(const SceneObject& object) {
    Controllers found;
    ForEachEnabled<LayoutController>(object, [&](const LayoutController& controller) {
        (controller.ArrangesChildren() ? found.ofChildren : found.ofSelf) = true;
    });
    return found;
}

void Arrange(const Transform& transform, Axis axis) {
    bool controlled = false;
    // Controllers that size the object itself go first, so that its children are placed in the
    // final room.
    for (const bool children : {false, true}) {
        ForEachEnabled<LayoutController>(transform.Owner(), [&](LayoutController& controller) {
            if (controller.ArrangesChildren() == children) controller.Arrange(axis);
            controlled = true;
        });
    }
    // Goes down only through objects with an enabled controller; a child without one ends its
    // branch.
    for (int i = 0; controlled && i < transform.ChildCount(); ++i) Arrange(transform.Child(i), axis);
}

/// The strongest opinion on one value so far.
struct Vote {
    float value = 0;
    int priority = INT_MIN;

    void Consider(float opinion, int itsPriority) {
        // A negative value is no opinion. After 50 at priority 0, a 30 at priority 1 wins, and a
        // 40 at priority 1 then replaces it.
        if (opinion < 0 || itsPriority < priority) return;
        value = itsPriority > priority ? opinion : std::max(value, opinion);
        priority = itsPriority;
    }
};

}  // namespace

LayoutSize SizeOf(const RectTransform& rect, Axis axis) {
    Vote min, preferred, flexible;
    ForEachEnabled<LayoutSource>(rect.Owner(), [&](LayoutSource& source) {
        const LayoutSize size = source.Measure(axis);
        min.Consider(size.min, source.LayoutPriority());
        preferred.Consider(size.preferred, source.LayoutPriority());
        flexible.Consider(size.flexible, source.LayoutPriority());
    });
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

void MarkDirty(const SceneObject& object) {
    const SceneObject* root = &object;
    while (const Transform* parent = root->GetTransform().Parent().Get()) {
        // A parent that only sizes itself ends the climb.
        if (!ControllersOn(parent->Owner()).ofChildren) break;
        root = &parent->Owner();
    }
    // With no layout above it, the object matters only if it has a controller of its own.
    if (root == &object) {
        const Controllers own = ControllersOn(object);
        if (!own.ofSelf && !own.ofChildren) return;
    }
    auto& queue = Immortal<Queue>();
    const Ref<RectTransform> rect = root->GetRectTransform();
    if (rect && queue.waiting.insert(rect).second) queue.order.push_back(rect);
}

void RebuildNow(RectTransform& rect) {
    auto& waiting = Immortal<Queue>().waiting;
    for (int round = 0; round < kMaxRounds; ++round) {
        waiting.erase(rect);
        Arrange(rect, Axis::Horizontal);
        // Comes second, as heights may depend on the new widths.
        Arrange(rect, Axis::Vertical);
        // Goes round again only if arranging has marked this same rectangle.
        if (!waiting.contains(rect)) return;
    }
}

void RebuildDirty() {
    auto& queue = Immortal<Queue>();
    for (int round = 0; round < kMaxRounds && !queue.order.empty(); ++round) {
        // The list is taken out first, as marks set meanwhile append to `order`. They wait for the
        // next round or, after the last, for the next call.
        for (const Ref<RectTransform>& rect : std::exchange(queue.order, {})) {
            // Erased before the check for null, so that a rectangle that is gone leaves `waiting`
            // too.
            if (queue.waiting.erase(rect) != 0 && rect) Guarded([&] { RebuildNow(*rect); });
        }
    }
}

}  // namespace Engine::Layout

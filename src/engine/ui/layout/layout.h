#pragma once

#include "engine/scene/rect_transform.h"
#include "engine/ui/layout/layout_size.h"

namespace Engine {

/// A component that has an opinion on the size of its object. Heights are asked for once widths are settled.
class LayoutSource {
public:
    virtual LayoutSize Measure(Axis axis) = 0;
    /// Of the sources on one object, the highest that has an opinion decides; among equals, the largest value.
    virtual int LayoutPriority() const { return 0; }

protected:
    ~LayoutSource() = default;
};

/// A component that sizes its own object, or places its children.
class LayoutController {
public:
    virtual void Arrange(Axis axis) = 0;
    virtual bool ArrangesChildren() const = 0;

protected:
    ~LayoutController() = default;
};

/// Layout is done once a frame, before meshes are built, for the rectangles that were marked.
namespace Layout {

/// What the enabled sources on the object ask for, with no value negative and `preferred` no less than `min`.
LayoutSize SizeOf(const RectTransform& rect, Axis axis);

/// Queues the outermost layout that the object takes part in, if there is any.
void MarkDirty(const SceneObject& object);
/// Lays out the rectangle and what its controllers reach, at once.
void RebuildNow(RectTransform& rect);
/// Works off the queue.
void RebuildDirty();

}  // namespace Layout
}  // namespace Engine

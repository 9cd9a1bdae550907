/*
 * Checks its own size in each frame and, when that differs from the last one handled, passes it on
 * with the padding to the parent, directly or through a layout element.
 */
#include "framework/effects/layout/sub_node_auto_resize_parent.h"

#include "framework/core/logs/log.h"

using namespace Engine;

KAVEL_REGISTER(SubNodeAutoResizeParent)

void SubNodeAutoResizeParent::OnParentChanged() {
    if (Parent) return;
    Parent = GetTransform().Parent().As<RectTransform>();
    if (Parent && ParentUseLayoutElement) ParentLayoutElement = Parent->GetComponent<LayoutElement>();
}

void SubNodeAutoResizeParent::Update() {
    // The parent is tested first: without one the size is not stored, so it still counts as a
    // change once a parent is there.
    if (!Parent || !Assign(m_LastSize, GetRectTransform().Size())) return;
    const Vector2 size = m_LastSize;
    Framework::Log::System().W("Size大小变化 {0}:({1}, {2})", Name(), size.x, size.y);
    // A width of 100 with paddings of 10 and 20 gives 130.
    if (adjustDirection != AdjustDirection::Vertical) Resize(Axis::Horizontal, PaddingLeft + size.x + PaddingRight);
    if (adjustDirection != AdjustDirection::Horizontal) Resize(Axis::Vertical, PaddingTop + size.y + PaddingBottom);
}

void SubNodeAutoResizeParent::Resize(Axis axis, float size) const {
    if (!ParentUseLayoutElement || !ParentLayoutElement) {
        Parent->SetSizeWithCurrentAnchors(axis, size);
    } else if (axis == Axis::Horizontal) {
        ParentLayoutElement->SetPreferredWidth(size);
    } else {
        ParentLayoutElement->SetPreferredHeight(size);
    }
}

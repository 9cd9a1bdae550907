/*
 * Finds the children that a group arranges, hands them to the subclass's `ArrangeMembers`, and
 * sets their rectangles through `Place`. `Arrange` then records the active flag and size of each
 * child, and `LateUpdate` marks the layout dirty when the children no longer match that record.
 */
#include "engine/ui/layout/layout_group.h"

#include <algorithm>

#include "engine/ui/layout/layout_element.h"

namespace Engine {

LayoutGroup::ChildState LayoutGroup::ChildState::Of(const Transform& child) {
    const RectTransform* rect = child.Owner().GetRectTransform().Get();
    return {child.Owner().ActiveSelf(), rect != nullptr ? rect->SizeDelta() : Vector2(0)};
}

// A bare rectangle has no component that would tell when it is resized or switched off.
void LayoutGroup::LateUpdate() {
    const auto stateOf = [](const Transform* child) { return ChildState::Of(*child); };
    if (!std::ranges::equal(GetTransform().Children(), arranged_, {}, stateOf)) Layout::MarkDirty(Owner());
}

void LayoutGroup::Arrange(Axis axis) {
    ArrangeMembers(FindMembers(), axis);
    // Recorded after the members are placed, so that the sizes just set don't count as a change in
    // `LateUpdate`. Children that `FindMembers` leaves out are recorded too, since one of them may
    // be switched on later.
    arranged_.clear();
    for (const Transform* child : GetTransform().Children()) arranged_.push_back(ChildState::Of(*child));
}

LayoutGroup::Members LayoutGroup::FindMembers() const {
    Members members;
    for (const Transform* child : GetTransform().Children()) {
        const SceneObject& object = child->Owner();
        if (!object.ActiveInHierarchy() || !object.GetRectTransform()) continue;
        const auto element = object.GetComponent<LayoutElement>();
        if (!element || !element->Enabled() || !element->IgnoreLayout()) members.push_back(object.GetRectTransform());
    }
    return members;
}

LayoutSpan LayoutGroup::Room(Axis axis) const {
    return {axis == Axis::Horizontal ? padding_.left : padding_.top,
            GetRectTransform().Size()[static_cast<int>(axis)] - padding_.Total(axis)};
}

void LayoutGroup::Place(RectTransform& member, Axis axis, LayoutSpan span) {
    member.SetAnchorMin({0, 1});
    member.SetAnchorMax({0, 1});
    member.SetSizeWithCurrentAnchors(axis, span.length);
    Vector2 position = member.AnchoredPosition();
    if (axis == Axis::Horizontal) {
        position.x = span.start + span.length * member.Pivot().x;
    } else {
        // Anchored y grows upwards while a span counts down from the top, hence the signs. A start
        // of 10, a length of 40 and a pivot y of 0.5 give -10 - 20 = -30.
        position.y = -span.start - span.length * (1 - member.Pivot().y);
    }
    member.SetAnchoredPosition(position);
}

}  // namespace Engine

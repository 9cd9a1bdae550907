/*
 * Base for components that lay out the children of their object: the subclass supplies
 * `ArrangeMembers`, and the base supplies the members, the padded room and the placing. Setters
 * and callbacks move nothing themselves. They mark the owner dirty in `Layout`, and the children
 * move when `Arrange` is called for an axis.
 */
#pragma once

#include <vector>

#include "engine/ui/layout/alignment.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/ui_component.h"

namespace Engine {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;

    KAVEL_FIELDS(Padding, left, right, top, bottom)

    float Total(Axis axis) const { return axis == Axis::Horizontal ? left + right : top + bottom; }
    bool operator==(const Padding&) const = default;
};

/// Places its active children, which it anchors at its top left corner, and asks for the room that they need.
class LayoutGroup : public UiComponent, public LayoutSource, public LayoutController {
public:
    KAVEL_FIELDS(LayoutGroup, padding_, childAlignment_)

    const Padding& GetPadding() const { return padding_; }
    void SetPadding(const Padding& value) { Set(padding_, value); }
    void SetChildAlignment(Alignment value) { Set(childAlignment_, value); }

    void Arrange(Axis axis) final;
    bool ArrangesChildren() const final { return true; }

protected:
    using Members = std::vector<Ref<RectTransform>>;

    virtual void ArrangeMembers(const Members& members, Axis axis) = 0;

    /// The children that take part.
    Members FindMembers() const;
    /// The rectangle less the padding.
    LayoutSpan Room(Axis axis) const;
    // A factor for the spare room: 0 leaves none of it before the children, 0.5 centres them.
    float SpareBefore(Axis axis) const { return SpareRoomBefore(childAlignment_)[static_cast<int>(axis)]; }
    static void Place(RectTransform& member, Axis axis, LayoutSpan span);

    template <class T>
    void Set(T& field, const T& value) {
        // Nothing is marked while the component is inactive, since `OnEnable` marks the owner once
        // it comes back.
        if (Assign(field, value) && IsActiveAndEnabled()) Layout::MarkDirty(Owner());
    }

    void OnEnable() override { Layout::MarkDirty(Owner()); }
    void OnDisable() override { Layout::MarkDirty(Owner()); }
    void OnFieldsChanged() override { Layout::MarkDirty(Owner()); }
    void OnChildrenChanged() override { Layout::MarkDirty(Owner()); }
    void OnRectChanged() override { Layout::MarkDirty(Owner()); }

private:
    // What `LateUpdate` compares for each child. Position is left out, so a child that is only
    // moved does not mark the layout.
    struct ChildState {
        bool active = false;
        Vector2 size;

        static ChildState Of(const Transform& child);
        bool operator==(const ChildState&) const = default;
    };

    void LateUpdate() override;

    Padding padding_;
    Alignment childAlignment_ = Alignment::TopLeft;
    // In child order, as of the last `Arrange`. It is empty before the first one, so until then
    // `LateUpdate` marks a group that has children.
    std::vector<ChildState> arranged_;
};

}  // namespace Engine

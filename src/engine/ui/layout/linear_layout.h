#pragma once

#include "engine/ui/layout/layout_group.h"

namespace Engine {

/// Children in one row or one column.
class LinearLayout : public LayoutGroup {
public:
    KAVEL_FIELDS(LinearLayout, spacing_, controlWidth_, controlHeight_, expandWidth_, expandHeight_)

    float Spacing() const { return spacing_; }
    void SetSpacing(float value) { Set(spacing_, value); }
    /// Whether children get the size that they ask for, as they do at first, or keep the one that they have.
    void SetControlsSize(Axis axis, bool value) {
        Set(axis == Axis::Horizontal ? controlWidth_ : controlHeight_, value);
    }
    /// Whether every child takes a share of the spare room, or only those that ask for one.
    void SetExpands(Axis axis, bool value) { Set(axis == Axis::Horizontal ? expandWidth_ : expandHeight_, value); }

    LayoutSize Measure(Axis axis) override;

protected:
    explicit LinearLayout(Axis along) : along_(along) {}

private:
    void ArrangeMembers(const Members& members, Axis axis) override;
    bool Controls(Axis axis) const { return axis == Axis::Horizontal ? controlWidth_ : controlHeight_; }
    std::vector<LayoutSize> SizesOf(const Members& members, Axis axis) const;

    Axis along_;
    float spacing_ = 0;
    bool controlWidth_ = true, controlHeight_ = true;
    bool expandWidth_ = false, expandHeight_ = false;
};

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(Axis::Horizontal) {}
};

class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(Axis::Vertical) {}
};

}  // namespace Engine

/*
 * Measures and places children that stand in one line. `Measure` and `ArrangeMembers` both start
 * from `SizesOf`. Along the line the sizes are added up and share the room; across it the largest
 * counts, and each child has the whole room as its cell.
 */
#include "engine/ui/layout/linear_layout.h"

#include <algorithm>

namespace Engine {

KAVEL_REGISTER(HorizontalLayout)
KAVEL_REGISTER(VerticalLayout)

std::vector<LayoutSize> LinearLayout::SizesOf(const Members& members, Axis axis) const {
    const bool expands = axis == Axis::Horizontal ? expandWidth_ : expandHeight_;
    std::vector<LayoutSize> sizes;
    sizes.reserve(members.size());
    for (const auto& member : members) {
        const float own = member->SizeDelta()[static_cast<int>(axis)];
        LayoutSize& size = sizes.emplace_back(Controls(axis) ? Layout::SizeOf(*member, axis) : LayoutSize{own, own, 0});
        // This also holds for a child whose size the group does not control: its cell grows, but
        // `ArrangeMembers` keeps the child at its own length.
        if (expands) size.flexible = std::max(size.flexible, 1.f);
    }
    return sizes;
}

LayoutSize LinearLayout::Measure(Axis axis) {
    const std::vector<LayoutSize> sizes = SizesOf(FindMembers(), axis);
    LayoutSize total{0, 0, 0};
    if (axis == along_) {
        total = SumInRow(sizes, spacing_);
    } else {
        for (const LayoutSize& size : sizes) {
            total = {std::max(total.min, size.min), std::max(total.preferred, size.preferred),
                     std::max(total.flexible, size.flexible)};
        }
    }
    const float padding = GetPadding().Total(axis);
    return {total.min + padding, total.preferred + padding, total.flexible};
}

void LinearLayout::ArrangeMembers(const Members& members, Axis axis) {
    const std::vector<LayoutSize> sizes = SizesOf(members, axis);
    const LayoutSpan room = Room(axis);
    const std::vector<LayoutSpan> cells =
        axis == along_ ? ShareRow(sizes, room, spacing_, SpareBefore(axis)) : std::vector(sizes.size(), room);

    for (std::size_t i = 0; i < members.size(); ++i) {
        const LayoutSize& size = sizes[i];
        const bool stretches = Controls(axis) && size.flexible > 0;
        // Without stretching, a child stops at its preferred length. The minimum wins even over a
        // shorter cell, so the child may then stick out of it.
        const float length =
            std::max(size.min, stretches ? cells[i].length : std::min(cells[i].length, size.preferred));
        // A child of 50 in a cell of 80 leaves 30, so with a factor of 0.5 it starts 15 into the
        // cell.
        Place(*members[i], axis, {cells[i].start + (cells[i].length - length) * SpareBefore(axis), length});
    }
}

}  // namespace Engine

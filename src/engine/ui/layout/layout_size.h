#pragma once

#include <span>
#include <vector>

namespace Engine {

/// What a rectangle asks for along one axis. A negative value is no opinion.
struct LayoutSize {
    float min = -1;
    float preferred = -1;
    float flexible = -1;  ///< Its weight when spare room is shared out.
};

/// A stretch along one axis, measured from the left or the top.
struct LayoutSpan {
    float start = 0;
    float length = 0;
};

/// What items ask for together when they stand in a row.
LayoutSize SumInRow(std::span<const LayoutSize> items, float spacing);

/// Shares `room` among items in a row: each gets its minimum, then as much of what it prefers as there is, then its
/// share of the rest. Of what nobody takes, the part `spareBefore` lies before the row.
std::vector<LayoutSpan> ShareRow(std::span<const LayoutSize> items, LayoutSpan room, float spacing, float spareBefore);

}  // namespace Engine

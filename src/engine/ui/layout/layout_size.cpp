/*
 * Adds up what the items of a row ask for, and turns that sum and the room at hand into a span for
 * each item.
 */
#include "engine/ui/layout/layout_size.h"

#include "engine/base/math.h"

namespace Engine {

LayoutSize SumInRow(std::span<const LayoutSize> items, float spacing) {
    // Without the check, the unsigned `size() - 1` would wrap round for an empty row.
    const float gaps = items.empty() ? 0 : spacing * static_cast<float>(items.size() - 1);
    LayoutSize sum{gaps, gaps, 0};
    for (const LayoutSize& item : items) {
        sum.min += item.min;
        sum.preferred += item.preferred;
        sum.flexible += item.flexible;
    }
    return sum;
}

std::vector<LayoutSpan> ShareRow(std::span<const LayoutSize> items, LayoutSpan room, float spacing, float spareBefore) {
    const LayoutSize sum = SumInRow(items, spacing);
    // How far all items go from minimum to preferred. With sums of 100 and 200 and a room of 150
    // it is 0.5, so an item of 40 to 100 gets 70. In less room than the minimums need it is 0, and
    // the row overruns.
    const float granted = sum.preferred > sum.min ? Clamp01((room.length - sum.min) / (sum.preferred - sum.min)) : 0;
    const float spare = std::max(room.length - sum.preferred, 0.f);
    const float sparePerWeight = sum.flexible > 0 ? spare / sum.flexible : 0;

    std::vector<LayoutSpan> spans;
    spans.reserve(items.size());
    float start = room.start + (sum.flexible > 0 ? 0 : spare * spareBefore);
    for (const LayoutSize& item : items) {
        spans.push_back({start, Lerp(item.min, item.preferred, granted) + item.flexible * sparePerWeight});
        start += spans.back().length + spacing;
    }
    return spans;
}

}  // namespace Engine

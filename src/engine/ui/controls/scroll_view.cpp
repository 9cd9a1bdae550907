/*
 * Passes its fields to `Scroller` as one settings value, built anew on each call, so a changed
 * field counts from the next call on. Both bars share one visibility and one spacing.
 */
#include "engine/ui/controls/scroll_view.h"

namespace Engine {

KAVEL_REGISTER(ScrollView)

Scroller::Settings ScrollView::GetSettings() const {
    return {.content = content,
            .viewport = viewport,
            .horizontal = horizontal,
            .vertical = vertical,
            .movementType = movementType,
            .elasticity = elasticity,
            .inertia = inertia,
            .decelerationRate = decelerationRate,
            .scrollSensitivity = scrollSensitivity,
            .bars = {Bar{horizontalScrollbar, scrollbarVisibility, scrollbarSpacing},
                     Bar{verticalScrollbar, scrollbarVisibility, scrollbarSpacing}}};
}

}  // namespace Engine

/*
 * Offers the sizes set in its fields to the layout; `SizeOf` ignores negative ones.
 */
#include "engine/ui/layout/layout_element.h"

namespace Engine {

KAVEL_REGISTER(LayoutElement)

LayoutSize LayoutElement::Measure(Axis axis) {
    if (axis == Axis::Horizontal) return {minWidth_, preferredWidth_, flexibleWidth_};
    return {minHeight_, preferredHeight_, flexibleHeight_};
}

}  // namespace Engine

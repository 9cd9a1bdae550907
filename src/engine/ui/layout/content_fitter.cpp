/*
 * Sets its own rectangle to the preferred layout size, along the axes that are switched on.
 */
#include "engine/ui/layout/content_fitter.h"

namespace Engine {

KAVEL_REGISTER(ContentFitter)

void ContentFitter::SetFit(bool width, bool height) {
    fitWidth_ = width;
    fitHeight_ = height;
    // A disabled fitter needs no mark, as `OnEnable` sets one.
    if (IsActiveAndEnabled()) Layout::MarkDirty(Owner());
}

void ContentFitter::Arrange(Axis axis) {
    if (!(axis == Axis::Horizontal ? fitWidth_ : fitHeight_)) return;
    RectTransform& rect = GetRectTransform();
    rect.SetSizeWithCurrentAnchors(axis, Layout::SizeOf(rect, axis).preferred);
}

}  // namespace Engine

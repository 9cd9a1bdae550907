#pragma once

#include "engine/ui/controls/scroller.h"

namespace Engine {

/// Scrolls one rectangle that holds all of its content. A `RectMask` on the viewport cuts off the rest.
class ScrollView : public Scroller {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 40;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    ScrollbarVisibility scrollbarVisibility = ScrollbarVisibility::Permanent;
    float scrollbarSpacing = 0;

    KAVEL_FIELDS(ScrollView, content, viewport, horizontal, vertical, movementType, elasticity, inertia,
                 decelerationRate, scrollSensitivity, horizontalScrollbar, verticalScrollbar, scrollbarVisibility,
                 scrollbarSpacing)

protected:
    Settings GetSettings() const override;
};

}  // namespace Engine

#pragma once

#include "engine/ui/ui_component.h"

namespace Engine {

enum class ScaleMode {
    ConstantPixelSize,
    /// The reference resolution just fits on the screen, and the canvas is longer than it along one axis.
    ScaleWithScreenSize,
};
KAVEL_ENUM(ScaleMode, ConstantPixelSize, ScaleWithScreenSize)

/// Says how many pixels a unit of the root canvas on its object covers.
class CanvasScaler : public UiComponent {
public:
    ScaleMode mode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{720, 1280};
    float constantScale = 1;

    KAVEL_FIELDS(CanvasScaler, mode, referenceResolution, constantScale)

    /// Always positive.
    float ScaleFactorFor(Vector2 screenSize) const;
    /// For the screen as it is now.
    float ScaleFactor() const;
};

}  // namespace Engine

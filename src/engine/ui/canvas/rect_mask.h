#pragma once

#include "engine/ui/ui_component.h"

namespace Engine {

/// Cuts the graphics at and below its object off at its rectangle, for the eye and for the pointer. The cut is upright
/// in the canvas, whatever the object's rotation.
class RectMask : public UiComponent {
public:
    /// The rectangle in the space of its canvas's `SortingRoot`, as shaders see it; all zeros under no canvas.
    Rect CanvasRect() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine

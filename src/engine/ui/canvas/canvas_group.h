#pragma once

#include "engine/ui/ui_component.h"

namespace Engine {

/// Fades the graphics at and below its object together, without rebuilding them. Groups inside each other multiply.
class CanvasGroup : public UiComponent {
public:
    float alpha = 1;
    bool blocksPointer = true;  ///< Off: the pointer passes through all of them.

    KAVEL_FIELDS(CanvasGroup, alpha, blocksPointer)

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine

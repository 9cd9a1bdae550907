#pragma once

#include "engine/ui/controls/control.h"

namespace Engine {

/// Raises `onClick` for a click that the control accepts: while it is enabled and interactable, with the left button.
/// Main thread only.
class Button : public Control, public PointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEvent& event) override;
};

}  // namespace Engine

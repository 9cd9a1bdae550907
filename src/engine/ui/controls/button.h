#pragma once

#include "engine/ui/controls/control.h"

namespace Engine {

class Button : public Control, public PointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEvent& event) override;
};

}  // namespace Engine

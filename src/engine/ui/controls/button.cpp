/*
 * Turns a pointer click that the control accepts into `onClick`.
 */
#include "engine/ui/controls/button.h"

namespace Engine {

KAVEL_REGISTER(Button)

void Button::OnPointerClick(PointerEvent& event) {
    if (Accepts(event)) onClick.Raise();
}

}  // namespace Engine

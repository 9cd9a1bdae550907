/*
 * Puts the material at the given index on the graphic, which is looked up when first needed and
 * then kept.
 */
#include "framework/effects/materials/graphic_materail_switch.h"

namespace Framework::utils {

KAVEL_REGISTER(GraphicMaterailSwitch)

void GraphicMaterailSwitch::SwitchTo(int index) {
    if (index < 0 || index >= std::ssize(materialList)) return;
    if (!graphic) graphic = GetComponent<Engine::Graphic>();
    if (graphic) graphic->SetMaterial(materialList[index]);
}

}  // namespace Framework::utils

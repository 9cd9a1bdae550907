/*
 * Tints a whole group of graphics on a state change, working from a list that is gathered once and
 * also holds their first colours.
 */
#include "framework/effects/input/multi_graphic_button.h"

using namespace Engine;

KAVEL_REGISTER(MultiGraphicButton)

void MultiGraphicButton::ShowState(ControlState state, bool instant) {
    if (!Owner().ActiveInHierarchy()) return;
    if (transition != Transition::ColorTint) {
        throw NotSupportedError(Format("The button '{0}' supports only the colour tint", Name()));
    }

    const Ref<Transform> parent = targetGraphic ? targetGraphic->GetTransform().Parent() : nullptr;
    // Gathered only while the list is empty, so the stored colours stay the first ones, and
    // graphics added below the parent later are not tinted.
    if (parent && graphic_orgin_color_dict.empty()) {
        for (const auto& graphic : parent->Owner().GetComponentsInChildren<Graphic>()) {
            graphic_orgin_color_dict.emplace_back(graphic, graphic->GetColor());
        }
    }
    for (const auto& [graphic, firstColor] : graphic_orgin_color_dict) {
        const Color tint = state == ControlState::Selected ? firstColor : colors.For(state);
        if (graphic) graphic->CrossFadeTint(tint, instant ? 0 : colors.fadeDuration);
    }
}

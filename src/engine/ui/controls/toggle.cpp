/*
 * Holds an on/off state and shows it by the checkmark's opacity: clicks and code both go through
 * SetIsOn, which fades, while enabling and field changes show the state at once.
 */
#include "engine/ui/controls/toggle.h"

namespace Engine {

KAVEL_REGISTER(Toggle)

void Toggle::SetIsOn(bool on) {
    if (!Assign(isOn_, on)) return;
    ShowCheckmark(colors.fadeDuration);
    onValueChanged.Raise(on);
}

void Toggle::OnPointerClick(PointerEvent& event) {
    if (Accepts(event)) SetIsOn(!isOn_);
}

void Toggle::ShowCheckmark(float duration) {
    if (checkmark) checkmark->CrossFadeTint(Color::White().WithAlpha(isOn_ ? 1 : 0), duration);
}

void Toggle::OnEnable() {
    Control::OnEnable();
    ShowCheckmark(0);
}

void Toggle::OnFieldsChanged() {
    Control::OnFieldsChanged();
    ShowCheckmark(0);
}

}  // namespace Engine

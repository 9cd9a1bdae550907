/*
 * Derives one visible state from four flags and tints the target graphic to match. Pointer and
 * selection events write the flags through `SetFlag`, which starts a fade only if the derived
 * state differs afterwards. Enabling and disabling skip the fade and set the tint at once.
 */
#include "engine/ui/controls/control.h"

#include <array>

#include "engine/ui/events/event_system.h"

namespace Engine {

Color StateColors::For(ControlState state) const {
    // The array follows the order of `ControlState`; a state added there needs its color at the
    // same place here.
    return std::array{normal, highlighted, pressed, selected, disabled}.at(static_cast<std::size_t>(state)) *
           multiplier;
}

// The order is the priority: a control that is hovered, selected and pressed shows as pressed.
ControlState Control::State() const {
    if (!interactable_) return ControlState::Disabled;
    if (pressed_) return ControlState::Pressed;
    if (selected_) return ControlState::Selected;
    return hovered_ ? ControlState::Highlighted : ControlState::Normal;
}

bool Control::Accepts(const PointerEvent& event) const {
    return event.button == MouseButton::Left && interactable_ && IsActiveAndEnabled();
}

void Control::SetFlag(bool& flag, bool value) {
    const ControlState before = State();
    flag = value;
    if (State() != before && IsActiveAndEnabled()) ShowState(State(), false);
}

void Control::SetInteractable(bool value) {
    SetFlag(interactable_, value);
    if (!value && EventSystem::Selected() == &Owner()) EventSystem::SetSelected({});
}

void Control::OnPointerDown(PointerEvent& event) {
    if (!Accepts(event)) return;
    SetFlag(pressed_, true);
    EventSystem::SetSelected(Owner(), event);
}

void Control::OnPointerUp(PointerEvent& event) {
    // Doesn't ask `Accepts`, so a control that was made non-interactable while held still loses
    // its pressed flag.
    if (event.button == MouseButton::Left) SetFlag(pressed_, false);
}

void Control::ShowState(ControlState state, bool instant) {
    if (transition != Transition::ColorTint || !targetGraphic) return;
    targetGraphic->CrossFadeTint(colors.For(state), instant ? 0 : colors.fadeDuration);
}

void Control::OnCreate() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Control::OnEnable() {
    selected_ = EventSystem::Selected() == &Owner();
    ShowState(State(), true);
}

void Control::OnDisable() {
    // Written directly, not through `SetFlag`, so that no fade starts on the way out.
    hovered_ = pressed_ = selected_ = false;
    if (EventSystem::Selected() == &Owner()) EventSystem::SetSelected({});
    if (transition == Transition::ColorTint && targetGraphic) targetGraphic->CrossFadeTint(Color::White(), 0);
}

void Control::OnFieldsChanged() {
    if (IsActiveAndEnabled()) ShowState(State(), true);
}

}  // namespace Engine

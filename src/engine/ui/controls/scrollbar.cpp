/*
 * Places the handle from a value and a size, and turns presses and drags back into a value.
 */
#include "engine/ui/controls/scrollbar.h"

namespace Engine {

KAVEL_REGISTER(Scrollbar)

void Scrollbar::SetValue(float value) {
    if (!Assign(value_, Clamp01(value))) return;
    ShowValue();
    onValueChanged.Raise(value_);
}

void Scrollbar::Show(float value, float size) {
    value_ = Clamp01(value);
    size_ = size;
    ShowValue();
}

void Scrollbar::ShowValue() { Cover(handle, HandleStart(), HandleStart() + HandleSize()); }

void Scrollbar::OnPointerDown(PointerEvent& event) {
    TrackControl::OnPointerDown(event);
    if (!Accepts(event)) return;
    const float onHandle = PlaceOf(event, handle).value_or(0) - HandleStart();
    const bool beside = onHandle < 0 || onHandle > HandleSize();
    grip_ = beside ? HandleSize() / 2 : onHandle;
    if (beside) OnDrag(event);
}

void Scrollbar::OnDrag(PointerEvent& event) {
    // A handle as long as the track has no way to go, and the division below would be by zero.
    if (!Accepts(event) || HandleSize() >= 1) return;
    // With a handle of 0.2 gripped at 0.1, place 0.5 gives 0.4 / 0.8 = 0.5.
    if (const auto place = PlaceOf(event, handle)) SetValue((*place - grip_) / (1 - HandleSize()));
}

}  // namespace Engine

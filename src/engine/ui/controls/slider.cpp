/*
 * Maps a number in a range to a fraction of a track and back: the value places the handle and the
 * fill, and the pointer's place on the track, less the grip, becomes the new value.
 */
#include "engine/ui/controls/slider.h"

#include "engine/ui/visuals/image.h"

namespace Engine {

KAVEL_REGISTER(Slider)

float Slider::Constrain(float value) const {
    // Rounding comes before the clamp, so a limit that is not whole still holds: with a maximum of
    // 2.5, 2.7 gives 2.5.
    return Clamp(wholeNumbers ? std::round(value) : value, minValue, maxValue);
}

float Slider::Fraction() const { return maxValue > minValue ? (Value() - minValue) / (maxValue - minValue) : 0; }

void Slider::SetValue(float value) {
    const bool changed = Assign(value_, Constrain(value));
    ShowValue();  // The range may be new.
    if (changed) onValueChanged.Raise(value_);
}

void Slider::ShowValue() {
    const float fraction = Fraction();
    const Ref<Image> image = fill ? fill->GetComponent<Image>() : nullptr;
    const bool filled = image && image->Mode() == ImageMode::Filled;
    if (filled) image->SetFillAmount(fraction);
    Cover(fill, 0, filled ? 1 : fraction);
    Cover(handle, fraction, fraction);
}

void Slider::OnPointerDown(PointerEvent& event) {
    TrackControl::OnPointerDown(event);
    if (!Accepts(event)) return;
    const bool onHandle = IsOnHandle(event);
    // Keeps the handle from jumping under the pointer: taken at 0.55 with the fraction at 0.5, the
    // grip is 0.05, and a drag to 0.75 leads to 0.7.
    grip_ = onHandle ? PlaceOf(event, handle).value_or(Fraction()) - Fraction() : 0;
    if (!onHandle) OnDrag(event);
}

void Slider::OnDrag(PointerEvent& event) {
    if (!Accepts(event)) return;
    if (const auto place = PlaceOf(event, handle ? handle : fill)) SetValue(Lerp(minValue, maxValue, *place - grip_));
}

}  // namespace Engine

#pragma once

#include "engine/ui/controls/track_control.h"

namespace Engine {

/// A number in a range, shown by a handle, a fill or both. One that is not interactable is a progress bar.
class Slider : public TrackControl {
public:
    /// Stretched from the start of its parent to the value. If it has a filled image, that is filled instead.
    Ref<RectTransform> fill;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    KAVEL_FIELDS(Slider, fill, minValue, maxValue, wholeNumbers, value_)

    float Value() const { return Constrain(value_); }
    /// Brings the value into the range, and raises `onValueChanged` on a change.
    void SetValue(float value);

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

private:
    void ShowValue() override;
    float Constrain(float value) const;
    float Fraction() const;

    float value_ = 0;
    float grip_ = 0;  ///< From the value's place to where the handle was taken.
};

}  // namespace Engine

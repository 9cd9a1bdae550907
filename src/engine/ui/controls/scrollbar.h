#pragma once

#include "engine/ui/controls/track_control.h"

namespace Engine {

/// A value from 0 to 1, with a handle whose length shows how much is in view. A press beside the handle fetches it.
class Scrollbar : public TrackControl {
public:
    Event<float> onValueChanged;

    KAVEL_FIELDS(Scrollbar, value_, size_)

    float Value() const { return Clamp01(value_); }
    /// Raises `onValueChanged` on a change.
    void SetValue(float value);
    /// The handle's share of the track.
    float Size() const { return Clamp01(size_); }
    /// For the view that the bar stands for: raises nothing.
    void Show(float value, float size);

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

private:
    void ShowValue() override;
    /// No less than a finger can take, however long the content.
    float HandleSize() const { return std::max(Size(), 0.08f); }
    float HandleStart() const { return Value() * (1 - HandleSize()); }

    float value_ = 0;
    float size_ = 0.2f;
    float grip_ = 0;  ///< From the handle's start to where it was taken.
};

}  // namespace Engine

#pragma once

#include "engine/ui/controls/control.h"

namespace Engine {

/// A switch that each click turns over.
class Toggle : public Control, public PointerClickHandler {
public:
    Ref<Graphic> checkmark;  ///< Optional; fades in while the toggle is on.
    Event<bool> onValueChanged;

    KAVEL_FIELDS(Toggle, checkmark, isOn_)

    bool IsOn() const { return isOn_; }
    /// Raises `onValueChanged` on a change.
    void SetIsOn(bool on);

    void OnPointerClick(PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnFieldsChanged() override;

private:
    void ShowCheckmark(float duration);

    bool isOn_ = false;
};

}  // namespace Engine

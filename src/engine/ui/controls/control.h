#pragma once

#include "engine/base/event.h"
#include "engine/ui/events/pointer_event.h"

namespace Engine {

enum class ControlState { Normal, Highlighted, Pressed, Selected, Disabled };

enum class Transition { None, ColorTint };
KAVEL_ENUM(Transition, None, ColorTint)

/// The tint for each state of a control.
struct StateColors {
    Color normal = Color::White();
    Color highlighted{0.94f, 0.94f, 0.94f, 1};
    Color pressed{0.75f, 0.75f, 0.75f, 1};
    Color selected = Color::White();
    Color disabled{0.75f, 0.75f, 0.75f, 0.5f};
    float multiplier = 1;
    float fadeDuration = 0.1f;

    KAVEL_FIELDS(StateColors, normal, highlighted, pressed, selected, disabled, multiplier, fadeDuration)

    /// With the multiplier applied.
    Color For(ControlState state) const;
};

/// Something that the user operates, and that shows its state by tinting a graphic.
class Control : public UiComponent,
                public PointerEnterHandler,
                public PointerExitHandler,
                public PointerDownHandler,
                public PointerUpHandler,
                public SelectHandler,
                public DeselectHandler {
public:
    /// A change to these shows with the next change of state.
    Transition transition = Transition::ColorTint;
    StateColors colors;
    Ref<Graphic> targetGraphic;  ///< Left empty, it becomes the graphic on the control's own object.

    KAVEL_FIELDS(Control, transition, colors, targetGraphic, interactable_)

    void SetInteractable(bool value);
    ControlState State() const;

    void OnPointerEnter(PointerEvent&) override { SetFlag(hovered_, true); }
    void OnPointerExit(PointerEvent&) override { SetFlag(hovered_, false); }
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnSelect(PointerEvent&) override { SetFlag(selected_, true); }
    void OnDeselect(PointerEvent&) override { SetFlag(selected_, false); }

protected:
    /// Called when the control is enabled and whenever its state changes.
    virtual void ShowState(ControlState state, bool instant);
    /// Whether the event may operate the control: it is enabled and interactable, and the button is the left one.
    bool Accepts(const PointerEvent& event) const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsChanged() override;

private:
    void SetFlag(bool& flag, bool value);

    bool interactable_ = true;
    bool hovered_ = false;
    bool pressed_ = false;
    bool selected_ = false;
};

}  // namespace Engine

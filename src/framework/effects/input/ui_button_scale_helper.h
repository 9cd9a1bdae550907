#pragma once

#include <optional>

#include "engine/ui/events/pointer_event.h"
#include "framework/core/tweeners/value_tweener.h"

/// Scales its object while it is pressed. Main thread only.
class UIButtonScaleHelper : public Engine::Component,
                            public Engine::PointerDownHandler,
                            public Engine::PointerUpHandler {
public:
    enum class EButtonType { BIGTOSMALLER, SMALLERTOBIG, CUSTOM };

    EButtonType eType = EButtonType::BIGTOSMALLER;  ///< A note for the content's author; it has no effect.
    float targetScale = 1.1f;                       ///< Times the scale that the object starts with.
    float duration = 0.1f;                          ///< When it is not positive the scale jumps.
    bool showPointDown = true;

    KAVEL_FIELDS(UIButtonScaleHelper, eType, targetScale, duration, showPointDown)

    void OnPointerDown(Engine::PointerEvent& event) override;
    void OnPointerUp(Engine::PointerEvent&) override { ScaleTo(Origin()); }

private:
    void Start() override { Origin(); }
    void OnDisable() override;

    /// Taken on first use: a press can come before `Start`.
    const Engine::Vector3& Origin();
    void ScaleTo(const Engine::Vector3& target);

    std::optional<Engine::Vector3> _originVector;
    Engine::Ref<Kavel::ValueTweener> _valueTween;
};
KAVEL_ENUM(UIButtonScaleHelper::EButtonType, BIGTOSMALLER, SMALLERTOBIG, CUSTOM)

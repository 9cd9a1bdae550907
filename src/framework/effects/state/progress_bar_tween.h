#pragma once

#include "engine/ui/controls/slider.h"

/// Fills the slider on its object from 0, by a step each frame. Main thread only.
class ProgressBarTween : public Engine::Component {
public:
    float TargetFillAmount = 1;
    float Speed = 0.01f;  ///< A frame, however long that is.
    float CurrentPro = 0;
    Engine::Ref<Engine::Slider> target;

    KAVEL_FIELDS(ProgressBarTween, TargetFillAmount, Speed, CurrentPro, target)

private:
    void Start() override;
    void Update() override;
};

#include "framework/effects/state/progress_bar_tween.h"

#include <algorithm>

KAVEL_REGISTER(ProgressBarTween)

void ProgressBarTween::Start() {
    CurrentPro = 0;
    target = GetComponent<Engine::Slider>();
    target->SetValue(0);
}

void ProgressBarTween::Update() {
    if (!target) return;
    CurrentPro = std::min(CurrentPro, TargetFillAmount);
    target->SetValue(CurrentPro);
    CurrentPro += Speed;
}

#pragma once

#include <functional>

#include "engine/scene/component.h"

/// Counts the seconds of game time from its start, and calls back each time that `TargetCount` of them have passed.
class PlotTimeLoop : public Engine::Component {
public:
    std::function<void()> TimerHandle;
    int TimeCount = 0;
    int TargetCount = 0;

    KAVEL_FIELDS(PlotTimeLoop, TimeCount, TargetCount)

private:
    void Start() override;
    void Tick();
};

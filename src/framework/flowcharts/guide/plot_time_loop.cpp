#include "framework/flowcharts/guide/plot_time_loop.h"

KAVEL_REGISTER(PlotTimeLoop)

void PlotTimeLoop::Start() {
    InvokeRepeating("Tick", [this] { Tick(); }, 1, 1);
}

void PlotTimeLoop::Tick() {
    if (++TimeCount < TargetCount) return;
    TimeCount = 0;
    if (const auto handle = TimerHandle) handle();  // A copy, as it may replace itself.
}

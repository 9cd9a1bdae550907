/*
 * Keeps a clock that advances only when it is read, by the time since the last reading multiplied
 * by the present scale.
 */
#include "framework/battle/timing/g_comp.h"

using namespace Engine;

void GComp::InitCompData() {
    time_ = 0;
    nowTime_ = Now();
    // Comes last because the call is virtual, and the delays' override reads the clock.
    ChangeGameTimeScale(1);
}

void GComp::UpdateTime() {
    const double before = std::exchange(nowTime_, Now());
    time_ += gameTimeScale_ * (nowTime_ - before);
}

bool GComp::HasReached(float moment) {
    if (time_ < moment) UpdateTime();
    return time_ >= moment;
}

double GComp::Now() const { return Time::Now(ignoreTimeScale ? Clock::Real : Clock::Scaled); }

#pragma once

#include "engine/scene/scene_object.h"

/// The base of the components that time the parts of an effect. Each has a clock of its own, so that one effect can be
/// paused or slowed while the game goes on. Main thread only.
class GComp : public Engine::Component {
public:
    bool ignoreTimeScale = false;  ///< The clock follows real time.

    KAVEL_FIELDS(GComp, ignoreTimeScale)

    /// Sets the clock to 0, at normal speed.
    void InitCompData();
    /// Counts the time since the last reading, at the present scale.
    void UpdateTime();
    /// 1 is normal, and 0 pauses.
    virtual void ChangeGameTimeScale(float gameTimeScale) { gameTimeScale_ = gameTimeScale; }

protected:
    GComp() = default;

    /// Seconds on the clock, at its last reading.
    double Elapsed() const { return time_; }
    /// Reads the clock, unless it is there already.
    bool HasReached(float moment);

private:
    double Now() const;

    double time_ = 0;
    double nowTime_ = 0;
    float gameTimeScale_ = 0;
};

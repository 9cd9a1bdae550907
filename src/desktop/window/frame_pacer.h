#pragma once

#include <chrono>

namespace Desktop {

/// Keeps frames to a rate by sleeping. A late frame is not made up for with a burst of quick ones.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and gives the seconds since the last one. A rate below 1 counts as 60.
    double WaitForFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point last_ = Clock::now();
    Clock::time_point due_ = last_;
};

}  // namespace Desktop

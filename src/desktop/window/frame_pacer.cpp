/*
 * Sleeps until a due time that moves on by one period each frame.
 */
#include "desktop/window/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Desktop {

double FramePacer::WaitForFrame(int framesPerSecond) {
    const auto period = Clock::duration(std::chrono::seconds(1)) / (framesPerSecond > 0 ? framesPerSecond : 60);
    // At 50 frames a second, a frame 30 ms late is due now, and the next one 20 ms after that.
    due_ = std::max(due_ + period, Clock::now());
    std::this_thread::sleep_until(due_);
    const auto previous = std::exchange(last_, Clock::now());
    return std::chrono::duration<double>(last_ - previous).count();
}

}  // namespace Desktop

/*
 * Only `BeginFrame` moves the three clocks and the frame counter, which the other functions read.
 */
#include "engine/async/time.h"

namespace Engine::Time {
namespace {

struct Reading {
    double now = 0;
    float delta = 0;
};

Reading readings[3];
std::uint64_t frameCount = 0;
float timeScale = 1;

Reading& ReadingOf(Clock clock) { return readings[static_cast<int>(clock)]; }

void Advance(Clock clock, double seconds) {
    // Written as a negation so that NaN counts as 0 too; added once, it would stay in the clock
    // for good.
    if (!(seconds > 0)) seconds = 0;
    ReadingOf(clock) = {Now(clock) + seconds, static_cast<float>(seconds)};
}

}  // namespace

double Now(Clock clock) { return ReadingOf(clock).now; }
float Delta(Clock clock) { return ReadingOf(clock).delta; }
// At 0.9999995 the clock counts as having reached 1.
bool HasReached(double moment, Clock clock) { return !(Now(clock) + 1e-6 < moment); }
std::uint64_t FrameCount() { return frameCount; }
float Scale() { return timeScale; }
// NaN fails the comparison and gives 0 as well.
void SetScale(float scale) { timeScale = scale > 0 ? scale : 0; }

void BeginFrame(double seconds, double realSeconds) {
    ++frameCount;
    Advance(Clock::Scaled, seconds * timeScale);
    Advance(Clock::Unscaled, seconds);
    Advance(Clock::Real, realSeconds);
}

}  // namespace Engine::Time

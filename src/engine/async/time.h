#pragma once

#include <cstdint>

namespace Engine {

enum class Clock {
    Scaled,    ///< Game time: follows the time scale.
    Unscaled,  ///< Game time as if the scale were 1.
    Real,      ///< Also counts what the host cut from frames that took too long.
};

/// The clocks, in seconds since the start. The host gives each frame its time: all of them stand still within a frame.
/// Main thread only.
namespace Time {

double Now(Clock clock = Clock::Scaled);
/// How far the clock moved for this frame.
float Delta(Clock clock = Clock::Scaled);
/// Whether the clock has reached `moment`, allowing for the rounding in a sum of frame times.
bool HasReached(double moment, Clock clock = Clock::Scaled);
/// The number of frames begun.
std::uint64_t FrameCount();

float Scale();
/// Takes effect with the next frame. A negative scale counts as 0.
void SetScale(float scale);

/// For the frame loop.
void BeginFrame(double seconds, double realSeconds);

}  // namespace Time
}  // namespace Engine

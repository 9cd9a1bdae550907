#pragma once

#include <atomic>
#include <memory>
#include <span>

#include "engine/media/decoder.h"

namespace Engine {

/// One playing of a sound. The main thread steers it while the sound device's thread moves it on.
struct Voice {
    std::shared_ptr<const Samples> samples;
    bool loop = false;
    std::atomic<float> volume = 1;
    std::atomic<float> pitch = 1;  ///< The speed of play. 0 or less holds the sound where it is, in silence.
    std::atomic<bool> finished = false;
    double position = 0;  ///< In sample frames. The mixer's own.
};

/// Adds up the playing sounds.
namespace Mixer {

inline constexpr int kRate = 48000;

/// Main thread only. A voice must be removed, also when it has finished, before it is destroyed.
void Add(Voice& voice);
void Remove(Voice& voice);

/// For the sound device, on any thread: fills `output` with the next samples, left and right in turn.
void Mix(std::span<float> output);
/// Whether a device calls `Mix`. Main thread only.
void SetDeviceAttached(bool attached);
/// For the frame loop: without a device, sounds go on by the frames' time, unheard.
void AdvanceWithoutDevice(double seconds);

}  // namespace Mixer
}  // namespace Engine

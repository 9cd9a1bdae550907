#pragma once

#include <cstdint>

namespace Desktop {

/// Plays the engine's mixer through SDL for as long as it lives. Without a sound device it does nothing, and sounds go
/// on unheard. Main thread only.
class SoundDevice {
public:
    SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    bool IsOpen() const { return device_ != 0; }

private:
    std::uint32_t device_ = 0;
};

}  // namespace Desktop

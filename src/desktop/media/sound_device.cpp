/*
 * Opens SDL's default audio device and lets its callback pull float samples from the engine's
 * mixer.
 */
#include "desktop/media/sound_device.h"

#include <SDL.h>

#include "engine/media/mixer.h"

namespace Desktop {
namespace {

constexpr Uint16 kBufferFrames = 1024;

// SDL calls this on its own thread. The size is in bytes, so 4096 bytes ask for 1024 floats.
void Fill(void*, Uint8* buffer, int size) {
    Engine::Mixer::Mix({reinterpret_cast<float*>(buffer), static_cast<std::size_t>(size) / sizeof(float)});
}

}  // namespace

SoundDevice::SoundDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec format{};
    format.freq = Engine::Mixer::kRate;
    format.format = AUDIO_F32SYS;
    format.channels = Engine::Samples::kChannels;
    format.samples = kBufferFrames;
    format.callback = Fill;
    // Allowing no changes makes SDL convert, so `Fill` gets exactly this format.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (!IsOpen()) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // The device opens paused, so the mixer knows of it before the first `Fill`.
    Engine::Mixer::SetDeviceAttached(true);
    SDL_PauseAudioDevice(device_, 0);
}

SoundDevice::~SoundDevice() {
    if (!IsOpen()) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    Engine::Mixer::SetDeviceAttached(false);
}

}  // namespace Desktop

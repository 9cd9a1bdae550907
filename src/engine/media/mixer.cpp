/*
 * Mixes the active voices into the device's buffer, resampling each from its own rate and pitch to
 * the mixer's rate. One lock guards the list and the voices' positions, so a voice isn't removed
 * halfway through a mix. Without a device, the frame loop moves the same positions on, so sounds
 * still end.
 */
#include "engine/media/mixer.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/base/immortal.h"

namespace Engine {
namespace {

constexpr float kMaxPitch = 16;

struct MixerState {
    std::mutex mutex;
    std::vector<Voice*> voices;
    bool deviceAttached = false;
};

/// How many of its sample frames a voice plays in a second.
double FramesPerSecond(const Voice& voice) {
    return static_cast<double>(Clamp(voice.pitch.load(), 0.f, kMaxPitch)) * std::max(voice.samples->rate, 1);
}

/// False when the voice has reached its end.
bool Advance(Voice& voice, double frames) {
    const auto length = static_cast<double>(voice.samples->FrameCount());
    voice.position += frames;
    if (voice.position < length) return true;
    // An empty sound ends even when looped, as a remainder by 0 would make the position NaN.
    if (voice.loop && length > 0) {
        // The remainder keeps the overshoot: at length 100, a position of 101.5 goes on at 1.5, so
        // the loop keeps time.
        voice.position = std::fmod(voice.position, length);
        return true;
    }
    voice.finished = true;
    return false;
}

void MixVoice(Voice& voice, std::span<float> output) {
    // A sound at 24000 frames a second with pitch 1 gives a step of 0.5, so every second output
    // frame lies halfway between two of its frames.
    const double step = FramesPerSecond(voice) / Mixer::kRate;
    // Advancing by 0 drops voices that are empty or at their end, so the loop below starts with a
    // position inside the samples.
    if (step <= 0 || !Advance(voice, 0)) return;

    constexpr std::size_t kChannels = Samples::kChannels;
    const std::vector<float>& values = voice.samples->values;
    const std::size_t length = voice.samples->FrameCount();
    const float volume = Clamp01(voice.volume);
    for (std::size_t at = 0; at + kChannels <= output.size(); at += kChannels) {
        const auto frame = static_cast<std::size_t>(voice.position);
        // The last frame blends into the first when looping, and otherwise into itself, to stay
        // within the samples.
        const std::size_t next = frame + 1 < length ? frame + 1 : voice.loop ? 0 : frame;
        const auto blend = static_cast<float>(voice.position - static_cast<double>(frame));
        for (std::size_t channel = 0; channel < kChannels; ++channel) {
            output[at + channel] +=
                volume * LerpUnclamped(values[frame * kChannels + channel], values[next * kChannels + channel], blend);
        }
        if (!Advance(voice, step)) return;
    }
}

}  // namespace

void Mixer::Add(Voice& voice) {
    auto& state = Immortal<MixerState>();
    const std::scoped_lock lock(state.mutex);
    state.voices.push_back(&voice);
}

void Mixer::Remove(Voice& voice) {
    auto& state = Immortal<MixerState>();
    const std::scoped_lock lock(state.mutex);
    std::erase(state.voices, &voice);
}

void Mixer::Mix(std::span<float> output) {
    std::ranges::fill(output, 0.f);
    auto& state = Immortal<MixerState>();
    {
        const std::scoped_lock lock(state.mutex);
        for (Voice* voice : state.voices) MixVoice(*voice, output);
    }
    // Voices add up, so the sum can go beyond the range the device takes. NaN becomes silence.
    for (float& value : output) value = std::isnan(value) ? 0 : Clamp(value, -1.f, 1.f);
}

void Mixer::SetDeviceAttached(bool attached) { Immortal<MixerState>().deviceAttached = attached; }

void Mixer::AdvanceWithoutDevice(double seconds) {
    auto& state = Immortal<MixerState>();
    if (state.deviceAttached) return;
    const std::scoped_lock lock(state.mutex);
    // The result isn't needed: `Advance` itself marks a voice that ends.
    for (Voice* voice : state.voices) Advance(*voice, seconds * FramesPerSecond(*voice));
}

}  // namespace Engine

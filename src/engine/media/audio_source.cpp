/*
 * Plays clips by handing a `Voice` to the mixer, which keeps only its address. The source owns the
 * voice, so it takes it out of the mixer before destroying it. Volume and pitch are kept here and
 * copied into the voice, so they outlast a single playing.
 */
#include "engine/media/audio_source.h"

#include "engine/async/time.h"
#include "engine/scene/frame.h"

namespace Engine {
namespace {

class DestroyWhenSilent : public Component {
public:
    Ref<AudioSource> source;

    KAVEL_FIELDS(DestroyWhenSilent, source)

private:
    void LateUpdate() override {
        // A sound that ended, was stopped or lost its source all end the object.
        if (!source || !source->IsPlaying()) Destroy(Owner());
    }
};

}  // namespace

KAVEL_REGISTER(AudioSource)
KAVEL_REGISTER(DestroyWhenSilent)
KAVEL_AT_LOAD(Frame::AddSystem(Frame::Phase::Operations, [] { Mixer::AdvanceWithoutDevice(Time::Delta(Clock::Real)); }))

Ref<AudioSource> AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, const Vector3& position) {
    if (!clip) return {};
    const auto object = SceneObject::Create("One shot audio");
    object->GetTransform().SetPosition(position);
    const auto source = object->AddComponent<AudioSource>();
    source->clip = std::move(clip);
    source->Play();
    // Added after `Play`, since this component destroys the object as soon as it finds the source
    // silent.
    object->AddComponent<DestroyWhenSilent>()->source = source;
    return source;
}

void AudioSource::Play() {
    Stop();
    if (!clip || !IsActiveAndEnabled()) return;
    voice_ = std::make_unique<Voice>();
    voice_->samples = clip->GetSamples();
    voice_->loop = loop;
    // Done before `Add`, as the device's thread may mix the voice from then on.
    UpdateVoice();
    Mixer::Add(*voice_);
}

void AudioSource::Stop() {
    // `Remove` waits for the mixer's lock, so no mixing uses the voice when it is freed below.
    if (voice_) Mixer::Remove(*voice_);
    voice_.reset();
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    UpdateVoice();
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = pitch;
    UpdateVoice();
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::UpdateVoice() {
    if (!voice_) return;
    voice_->volume = volume_;
    voice_->pitch = pitch_;
}

}  // namespace Engine

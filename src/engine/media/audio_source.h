#pragma once

#include <memory>

#include "engine/media/audio_clip.h"
#include "engine/media/mixer.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Plays one clip at a time, in real time and equally loud wherever it is. Disabling it stops the sound.
class AudioSource : public Component {
public:
    ~AudioSource() override { Stop(); }

    std::shared_ptr<AudioClip> clip;  ///< This and `loop` take effect with the next `Play`.
    bool loop = false;
    bool playOnAwake = true;  ///< Plays whenever it is enabled.

    KAVEL_FIELDS(AudioSource, clip, loop, playOnAwake, volume_, pitch_)

    /// Plays a clip on a new object named "One shot audio", which is destroyed when the clip has ended. Nothing
    /// happens without a clip.
    static Ref<AudioSource> PlayOneShot(std::shared_ptr<AudioClip> clip, const Vector3& position);

    /// From the start. Nothing plays without a clip, or while the component is not active.
    void Play();
    void Stop();
    /// Also true while a pitch of 0 holds the sound.
    bool IsPlaying() const { return voice_ && !voice_->finished; }

    void SetVolume(float volume);
    /// The speed of play. 0 holds the sound, in silence.
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnFieldsChanged() override { UpdateVoice(); }
    void UpdateVoice();

    float volume_ = 1;
    float pitch_ = 1;
    std::unique_ptr<Voice> voice_;
};

}  // namespace Engine

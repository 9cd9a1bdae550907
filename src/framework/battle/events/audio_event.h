#pragma once

#include "engine/media/audio_source.h"
#include "framework/battle/events/base_event.h"

namespace Kavel::BattleSkill {

/// A sound. The game-logic modules start it; the event keeps its source, to pause and resume it.
class AudioEvent : public KeyedEvent<AudioEvent> {
public:
    std::string audioName;
    std::string audioType;  ///< Chooses the folder, see `Tools::GetAudioClipPath`.

    KAVEL_FIELDS(AudioEvent, audioName, audioType)

    std::string GetMark() const override;

    using BaseEvent::Execute;
    void Execute(Engine::Ref<Engine::AudioSource> audioSource) { source_ = audioSource; }
    void Pause() override { SetPitch(0); }
    void Resume() override { SetPitch(1); }

private:
    void SetPitch(float pitch) {
        if (source_) source_->SetPitch(pitch);
    }

    Engine::Ref<Engine::AudioSource> source_;
};

}  // namespace Kavel::BattleSkill

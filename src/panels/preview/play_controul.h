#pragma once

#include "engine/scene/scene_object.h"

/// Replays an effect, by hand or every few seconds, and turns it about the vertical axis.
class play_controul : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> taget;
    float replaytime = 3;  ///< Seconds between automatic replays.
    bool isloop = false;

    KAVEL_FIELDS(play_controul, taget, replaytime, isloop)

    /// Switches the effect off and on, and has its delayed parts wait again.
    void Replay();

private:
    void Update() override;
    void OnGui() override;

    float rotate1_ = 0;
    float temptime_ = 0;
};

#pragma once

#include "engine/scene/scene_object.h"

/// Shifts a far background, the sprite on its object, as an actor walks along a map. Main thread only.
class FarBackGroupMoveHelper : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> map;  ///< Has the map's sprite.
    Engine::Ref<Engine::SceneObject> actor;
    Engine::Ref<Engine::SceneObject> cameraObj;

    KAVEL_FIELDS(FarBackGroupMoveHelper, map, actor, cameraObj)

    /// Measures both sprites and takes the first place. Nothing moves before this call, or on a map without width.
    void SetStart();

private:
    void Update() override;
    void MoveTo(float x);

    // In world units.
    float mapX = 0;
    float farMapX = 0;
    float halfScreen_ = 0;
    Engine::Vector3 nowVect{0};
};

#pragma once

#include "engine/scene/scene_object.h"

/// Keeps its object's z axis pointing at a camera. Main thread only.
class NodeLookAtCamera : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> cameraTransform;

    KAVEL_FIELDS(NodeLookAtCamera, cameraTransform)

private:
    void Update() override;
};

/*
 * Turns its object each frame, also giving `LookAt` the camera's direction from the world's
 * origin.
 */
#include "framework/effects/motion/node_look_at_camera.h"

KAVEL_REGISTER(NodeLookAtCamera)

void NodeLookAtCamera::Update() {
    if (!cameraTransform) return;
    const Engine::Vector3 camera = cameraTransform->Position();
    GetTransform().LookAt(camera, Engine::Normalized(camera));
}

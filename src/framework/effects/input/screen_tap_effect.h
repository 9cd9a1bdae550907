#pragma once

#include <deque>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"

namespace utils {

/// Shows a copy of an effect wherever the screen is pressed, and uses it again once its time is over. Main thread only.
class ScreenTapEffect : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> fxContentObject;
    float fxLifeTime = 1;  ///< In game time.
    Engine::Ref<Engine::RectTransform> fxContainer;
    Engine::Ref<Engine::Camera> fxRenderCamera;  ///< None under an overlay canvas.

    KAVEL_FIELDS(ScreenTapEffect, fxContentObject, fxLifeTime, fxContainer, fxRenderCamera)

private:
    void Start() override;
    void Update() override;

    void RecycleExpired();
    void Play(Engine::Vector2 screenPoint);
    Engine::Ref<Engine::SceneObject> Take();

    std::deque<Engine::Ref<Engine::SceneObject>> pool;
    std::vector<Engine::Ref<Engine::SceneObject>> activatedFXList;  ///< Each is named after the time it was played.
};

}  // namespace utils

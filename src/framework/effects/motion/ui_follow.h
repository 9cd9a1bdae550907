#pragma once

#include "engine/scene/scene_object.h"

/// Keeps its object beside another in the world's x and y, at its own depth. Main thread only.
class UIFollow : public Engine::Component {
public:
    /// Ignores an empty target.
    void StartFollow(Engine::Ref<Engine::SceneObject> target, Engine::Vector2 offset);

private:
    void Update() override;

    Engine::Ref<Engine::Transform> _target;
    Engine::Vector2 _offset{0};
    float depth_ = 0;
};

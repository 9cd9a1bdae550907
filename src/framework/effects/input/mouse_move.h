#pragma once

#include "engine/base/event.h"
#include "engine/scene/scene_object.h"

/// Reports sideways swipes anywhere on the screen. Main thread only.
class MouseMove : public Engine::Component {
public:
    Engine::Event<int> MoveHandle;  ///< 1 for a swipe to the right, 0 for one to the left.
    Engine::Vector2 startPoint{0}, endPoint{0}, offset{0};

private:
    void Update() override;
};

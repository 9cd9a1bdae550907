#pragma once

#include "engine/scene/component.h"

/// Feeds a scaling matrix that pulses with real time to the property "sm" of the renderer on its object.
class TestScript : public Engine::Component {
    void Update() override;
};

#pragma once

#include <memory>

#include "engine/graphics/material.h"
#include "engine/scene/scene_object.h"

/// Mirrors "_Intensity" of the material of the `SkeletonGraphic` on its object in a field that an animation can drive.
/// All that share the material change with it. Main thread only.
class CustomPuppetHelper : public Engine::Component {
public:
    std::shared_ptr<Engine::Material> Material;
    float Value = 0;  ///< Read from the material when the component is created.

    KAVEL_FIELDS(CustomPuppetHelper, Material, Value)

private:
    void OnCreate() override;
    void Update() override;

    Engine::PropertyId IntensityID{"_Intensity"};
};

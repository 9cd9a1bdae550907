#pragma once

#include <memory>
#include <string>

#include "engine/graphics/material.h"
#include "engine/scene/scene_object.h"

/// Keeps a colour of a material at `color`, so that an animation of the field animates the material. Main thread only.
class MaterialColor : public Engine::Component {
public:
    std::shared_ptr<Engine::Material> mat;
    std::string colorName = "_Color";
    Engine::Color color = Engine::Color::White();

    KAVEL_FIELDS(MaterialColor, mat, colorName, color)

private:
    void Update() override;
};

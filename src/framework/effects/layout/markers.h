#pragma once

#include "engine/scene/scene_object.h"

// Settings that templates carry for the game-logic modules. They do nothing by themselves.

/// How a screen is to be fitted to the part of the display that is not cut out.
class UISafeArea : public Engine::Component {
public:
    enum class E_STYLE { NONE, AUTO, EXPAND, SHRINK, AUTO_X, AUTO_Y };

    Engine::Ref<Engine::SceneObject> rootNode;
    E_STYLE style = E_STYLE::AUTO;

    KAVEL_FIELDS(UISafeArea, rootNode, style)
};
KAVEL_ENUM(UISafeArea::E_STYLE, NONE, AUTO, EXPAND, SHRINK, AUTO_X, AUTO_Y)

/// The colour to go back to.
class ColorDefault : public Engine::Component {
public:
    Engine::Color Color;

    KAVEL_FIELDS(ColorDefault, Color)
};

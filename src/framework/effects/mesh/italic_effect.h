#pragma once

#include "engine/ui/canvas/mesh_effect.h"

/// Slants a text: each corner of every glyph moves by its own offset.
class ItalicEffect : public Engine::MeshEffect {
public:
    Engine::Vector3 upLeft{0}, upRight{0}, bottomLeft{0}, bottomRight{0};

    KAVEL_FIELDS(ItalicEffect, upLeft, upRight, bottomLeft, bottomRight)

    void ModifyMesh(Engine::Mesh& mesh) override;
};

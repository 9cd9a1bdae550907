#pragma once

#include "engine/ui/canvas/mesh_effect.h"
#include "engine/ui/visuals/text.h"

/// Bends a text, so that its glyphs grow or shrink along the line.
class ReconsText : public Engine::MeshEffect {
public:
    Engine::Ref<Engine::Text> text;  ///< The one on this object.
    int angle = 30;                  ///< Half of it is taken as radians: content is tuned to that.

    KAVEL_FIELDS(ReconsText, text, angle)

    void ModifyMesh(Engine::Mesh& mesh) override;

private:
    void OnCreate() override { text = GetComponent<Engine::Text>(); }
};

#pragma once

#include <vector>

#include "framework/effects/mesh/clip_mesh_effect.h"

/// Outlines a text in a single draw: each glyph's quad is widened, and the shader of `effectMat` samples around the
/// glyph. docs/effects.md lists what the vertices tell it. It needs a root canvas with a scaler above it.
class TextOutLine : public Framework::ClipMeshEffect {
public:
    static constexpr int AdditionalShaderChannels = Engine::VertexChannel::kAll;

    float effectDistance = 1;  ///< The outline's width in local units. Call `SetDirty` after a change.

    KAVEL_FIELDS(TextOutLine, effectDistance)

    TextOutLine() : ClipMeshEffect(Engine::Color::Black(), AdditionalShaderChannels) {}

    /// Each leaves the other source as it is. Enabling the effect sets the nearest `RectMask` above it.
    void SetRectMask(Engine::Ref<Engine::RectMask> rectMask) { SetClipSources(rectMask, Mask()); }
    void SetMask(Engine::Ref<Engine::RectTransform> mask) { SetClipSources(RectMask(), mask); }

protected:
    bool ModifyTriangles(std::vector<Engine::Vertex>& vertices) override;
    void OnEnable() override;
};

namespace Framework::utils {

/// The outlines of one list item, for `ListItemMaskHelper`.
class TextOutLineList : public Engine::Component {
public:
    std::vector<Engine::Ref<TextOutLine>> CurRenderList;

    KAVEL_FIELDS(TextOutLineList, CurRenderList)
};

}  // namespace Framework::utils

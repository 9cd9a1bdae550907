#pragma once

#include <vector>

#include "framework/effects/mesh/clip_mesh_effect.h"

namespace Framework::utils {

/// Replaces a graphic's tint, and has the shader of `effectMat` clip it and turn it grey. docs/effects.md lists what
/// the vertices tell it.
class RectMask2DEffect : public ClipMeshEffect {
public:
    static constexpr int AdditionalShaderChannels =
        Engine::VertexChannel::kUv1 | Engine::VertexChannel::kUv2 | Engine::VertexChannel::kUv3;

    bool IsGray = false;  ///< Call `SetDirty` after a change.

    KAVEL_FIELDS(RectMask2DEffect, IsGray)

    RectMask2DEffect() : ClipMeshEffect(Engine::Color::White(), AdditionalShaderChannels) {}

    /// Each clears the other source.
    void SetRectMask(Engine::Ref<Engine::RectMask> rectMask) { SetClipSources(rectMask, nullptr); }
    void SetMask(Engine::Ref<Engine::RectTransform> mask) { SetClipSources(nullptr, mask); }

protected:
    bool ModifyTriangles(std::vector<Engine::Vertex>& vertices) override;
};

/// The clip effects of one list item, for `ListItemMaskHelper`.
class RectMask2DEffectList : public Engine::Component {
public:
    std::vector<Engine::Ref<RectMask2DEffect>> CurRenderList;

    KAVEL_FIELDS(RectMask2DEffectList, CurRenderList)
};

}  // namespace Framework::utils

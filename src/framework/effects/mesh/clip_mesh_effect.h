#pragma once

#include <memory>
#include <vector>

#include "engine/ui/canvas/mesh_effect.h"
#include "engine/ui/canvas/rect_mask.h"

namespace Framework {

/// A mesh effect that hands its own shader a colour and a clip rectangle through the vertices, so that graphics with
/// different values still share one material and one draw. Main thread only.
///
/// While it is enabled the graphic is drawn with `effectMat`, and is rebuilt whenever it has moved or been scaled.
class ClipMeshEffect : public Engine::MeshEffect {
public:
    std::shared_ptr<Engine::Material> effectMat;  ///< Left empty, it becomes the material that the graphic starts with.

    KAVEL_FIELDS(ClipMeshEffect, effectColor, effectMat, _rectMask, _mask)

    Engine::Color EffectColor() const { return effectColor; }
    void SetEffectColor(Engine::Color color);
    /// A clip source that counts while it is enabled.
    Engine::Ref<Engine::RectMask> RectMask() const { return _rectMask; }
    /// A clip source that goes before `RectMask`.
    Engine::Ref<Engine::RectTransform> Mask() const { return _mask; }

    void SetDirty() { MarkVerticesDirty(); }
    void Refresh() {}

    void ModifyMesh(Engine::Mesh& mesh) final;

protected:
    ClipMeshEffect(Engine::Color color, int channels) : effectColor(color), channels_(channels) {}

    /// Rewrites a copy of the mesh that has three vertices for each triangle. False leaves the mesh as it was.
    virtual bool ModifyTriangles(std::vector<Engine::Vertex>& vertices) = 0;

    void SetClipSources(Engine::Ref<Engine::RectMask> rectMask, Engine::Ref<Engine::RectTransform> mask);
    /// Minimum x and y, then maximum x and y, in the space that shaders see. Without a source the last one stays.
    Engine::Vector4 UpdateClipRect();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Engine::Color effectColor;

private:
    void Update() override;

    Engine::Ref<Engine::RectMask> _rectMask;
    Engine::Ref<Engine::RectTransform> _mask;
    Engine::Vector4 _newRectArea{-32767, -32767, 32767, 32767};
    Engine::Vector3 _lastLossyScale{1};
    Engine::Vector3 _lastPos{0};
    int channels_;  ///< Those that the canvas must pass on.
};

}  // namespace Framework

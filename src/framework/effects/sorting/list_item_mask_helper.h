#pragma once

#include <vector>

#include "engine/graphics/renderer.h"
#include "framework/effects/mesh/rect_mask_2d_effect.h"
#include "framework/effects/mesh/text_out_line.h"

/// The renderers of one list item, for `ListItemMaskHelper`.
class MaskRenderList : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Renderer>> CurRenderList;

    KAVEL_FIELDS(MaskRenderList, CurRenderList)
};

/// Cuts off at a list's edge what the canvas's masks don't reach. Renderers need a shader that honours "_ClipRect" and
/// "_UseClip". Main thread only.
class ListItemMaskHelper : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> Mask;
    std::vector<Engine::Ref<Engine::Renderer>> Renderers;
    int MaskIndex = 0;  ///< Other than 0, the rectangle also goes to "_ClipRect1".
    std::vector<Engine::Ref<MaskRenderList>> RenderLists;
    std::vector<Engine::Ref<Framework::utils::TextOutLineList>> TextOutLineList;
    std::vector<Engine::Ref<Framework::utils::RectMask2DEffectList>> RectMask2DEffectList;

    KAVEL_FIELDS(ListItemMaskHelper, Mask, Renderers, MaskIndex, RenderLists, TextOutLineList, RectMask2DEffectList)

    /// Measures `Mask` in the world, if there is one, and clips the renderers. Also runs when the component is enabled.
    void DoMask();
    /// Clips the renderers to the rectangle that was measured last.
    void Refresh();

    void SetTextOutLineMask(Engine::Ref<Engine::RectTransform> mask);
    void SetRectMask2DEffectMask(Engine::Ref<Engine::RectTransform> mask);

private:
    void OnEnable() override { DoMask(); }
    void Clip(Engine::Renderer& renderer) const;

    Engine::Vector4 _newMaskArea{0};
};

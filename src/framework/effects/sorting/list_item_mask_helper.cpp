/*
 * Hands one measured rectangle to a list item's renderers, and a mask to its text and graphic
 * effects. `DoMask` measures and stores the rectangle, while `Refresh` only writes the stored one
 * again, which is enough for renderers added later as long as the mask has not moved. The effects
 * get the mask itself through two separate setters, which `DoMask` does not call.
 */
#include "framework/effects/sorting/list_item_mask_helper.h"

using namespace Engine;

namespace {

/// Visits what is still alive in the holders that are.
void ForEachHeld(const auto& holders, const auto& visit) {
    for (const auto& holder : holders) {
        if (!holder) continue;
        for (const auto& held : holder->CurRenderList) {
            if (held) visit(*held);
        }
    }
}

}  // namespace

KAVEL_REGISTER(MaskRenderList)
KAVEL_REGISTER(ListItemMaskHelper)

void ListItemMaskHelper::DoMask() {
    if (!Mask) return;
    const auto corners = Mask->WorldCorners();
    _newMaskArea = {Vector2(corners[0]), Vector2(corners[2])};
    Refresh();
}

void ListItemMaskHelper::Refresh() {
    for (const Ref<Renderer>& renderer : Renderers) {
        if (renderer) Clip(*renderer);
    }
    ForEachHeld(RenderLists, [this](Renderer& renderer) { Clip(renderer); });
}

void ListItemMaskHelper::Clip(Renderer& renderer) const {
    static const PropertyId ClipRect0("_ClipRect"), ClipRect1("_ClipRect1"), UseCustomClip("_UseClip");
    // Starts from the renderer's present block, so that writing it back keeps the properties that
    // are not set here.
    PropertyBlock block = renderer.GetPropertyBlock();
    block.SetVector(ClipRect0, _newMaskArea);
    if (MaskIndex != 0) block.SetVector(ClipRect1, _newMaskArea);
    block.SetInt(UseCustomClip, 1);
    renderer.SetPropertyBlock(block);
}

void ListItemMaskHelper::SetTextOutLineMask(Ref<RectTransform> mask) {
    ForEachHeld(TextOutLineList, [&](auto& effect) { effect.SetMask(mask); });
}

void ListItemMaskHelper::SetRectMask2DEffectMask(Ref<RectTransform> mask) {
    ForEachHeld(RectMask2DEffectList, [&](auto& effect) { effect.SetMask(mask); });
}

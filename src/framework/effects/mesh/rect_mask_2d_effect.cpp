/*
 * Writes the tint, clip rectangle and grey flag into each vertex.
 */
#include "framework/effects/mesh/rect_mask_2d_effect.h"

using namespace Engine;

namespace Framework::utils {

KAVEL_REGISTER(RectMask2DEffect)
KAVEL_REGISTER(RectMask2DEffectList)

bool RectMask2DEffect::ModifyTriangles(std::vector<Vertex>& vertices) {
    const Vector4 clip = UpdateClipRect();
    for (Vertex& vertex : vertices) {
        // Only the alpha of the old colour survives, multiplied in: 0.5 on a vertex at 0.5 gives
        // 0.25.
        vertex.color = Color32::From(effectColor.WithAlpha(effectColor.a * vertex.color.ToColor().a));
        vertex.uv1.x = clip.x;
        vertex.uv1.y = clip.y;
        vertex.uv2.x = clip.z;
        vertex.uv2.y = clip.w;
        vertex.uv3.x = IsGray ? 1 : 0;
    }
    return true;
}

}  // namespace Framework::utils

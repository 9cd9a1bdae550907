/*
 * Changes the shown texture and marks the vertices dirty when it differs.
 */
#include "engine/ui/visuals/raw_image.h"

namespace Engine {

KAVEL_REGISTER(RawImage)

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    if (Assign(texture_, std::move(texture))) MarkVerticesDirty();
}

}  // namespace Engine

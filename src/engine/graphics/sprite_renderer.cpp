/*
 * Draws a sprite as one coloured quad. The setters mark the batch dirty only on a real change, and
 * the next drawing step calls `Rebuild`; without a sprite the batch stays empty.
 */
#include "engine/graphics/sprite_renderer.h"

namespace Engine {

KAVEL_REGISTER(SpriteRenderer)

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    MarkDirty();
}

void SpriteRenderer::SetColor(Color color) {
    if (color == color_) return;
    color_ = color;
    MarkDirty();
}

void SpriteRenderer::Rebuild(Batch& batch) {
    if (!sprite_) return;
    static Mesh quad;
    quad.Clear();
    quad.AddRect(sprite_->Bounds(), Color32::From(color_), sprite_->Uv());
    batch.Add(quad, {GetMaterial(), sprite_->texture});
}

}  // namespace Engine

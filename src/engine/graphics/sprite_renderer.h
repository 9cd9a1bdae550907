#pragma once

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

namespace Engine {

/// Shows a sprite in the world, with its pivot at the transform.
class SpriteRenderer : public Renderer {
public:
    KAVEL_FIELDS(SpriteRenderer, sprite_, color_)

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Color GetColor() const { return color_; }
    void SetColor(Color color);

private:
    void Rebuild(Batch& batch) override;

    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::White();
};

}  // namespace Engine

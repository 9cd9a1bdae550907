#pragma once

#include <memory>

#include "engine/graphics/texture.h"

namespace Engine {

/// A rectangle of a texture, with what it takes to place and to stretch it. Content: an image file as a whole, or a
/// .sprite file with the fields below.
class Sprite : public Asset {
public:
    Sprite() = default;
    /// The whole of a texture, under its name.
    explicit Sprite(std::shared_ptr<Texture> whole);

    std::shared_ptr<Texture> texture;
    Rect rect;                  ///< In the texture's pixels, from its bottom left. Left out in content: all of it.
    Vector4 border;             ///< Left, bottom, right, top: the pixels that a sliced image does not stretch.
    Vector2 pivot{0.5f, 0.5f};  ///< As fractions of `rect`.
    float pixelsPerUnit = 100;

    KAVEL_FIELDS(Sprite, texture, rect, border, pivot, pixelsPerUnit)

    /// The texture coordinates of `rect`.
    Rect Uv() const;
    /// The same without the border.
    Rect InnerUv() const;
    /// In world units, around the pivot.
    Rect Bounds() const;

    void OnLoaded(ReadContext& context) override;
};

}  // namespace Engine

/*
 * Fills in and checks a sprite's fields, and converts its pixel rectangle to texture coordinates
 * and to world units. A rectangle left at its default becomes the whole texture when the sprite is
 * loaded.
 */
#include "engine/graphics/sprite.h"

namespace Engine {
namespace {

Rect ToUv(const Texture* texture, Vector2 min, Vector2 max) {
    if (texture == nullptr) return {0, 0, 1, 1};
    return Rect::FromMinMax(min / texture->Size(), max / texture->Size());
}

}  // namespace

Sprite::Sprite(std::shared_ptr<Texture> whole) : texture(std::move(whole)) {
    if (!texture) throw MissingArgumentError("whole");
    rect = Rect::FromMinMax({}, texture->Size());
    SetName(texture->Name());
}

void Sprite::OnLoaded(ReadContext& context) {
    if (!texture) context.Fail("A sprite needs a texture");
    // Written as a negation so that NaN is refused too.
    if (!(pixelsPerUnit > 0)) context.Fail("pixelsPerUnit must be above 0");
    if (rect == Rect()) rect = Rect::FromMinMax({}, texture->Size());
}

Rect Sprite::Uv() const { return ToUv(texture.get(), rect.Min(), rect.Max()); }

Rect Sprite::InnerUv() const {
    return ToUv(texture.get(), rect.Min() + Vector2(border.x, border.y), rect.Max() - Vector2(border.z, border.w));
}

Rect Sprite::Bounds() const {
    const Vector2 size = SafeDivide(rect.Size(), Vector2(pixelsPerUnit));
    // With 200 by 100 pixels, 100 pixels per unit and a centred pivot, the size is (2, 1) and the
    // bounds run from (-1, -0.5) to (1, 0.5).
    return Rect::FromMinMax(-pivot * size, (1.f - pivot) * size);
}

}  // namespace Engine

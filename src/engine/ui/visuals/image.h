#pragma once

#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/graphic.h"
#include "engine/ui/layout/layout.h"

namespace Engine {

enum class ImageMode {
    Simple,  ///< One quad: lower left, upper left, upper right, lower right.
    Sliced,  ///< The sprite's border keeps its size.
    Filled,  ///< Only a share of it shows.
};
KAVEL_ENUM(ImageMode, Simple, Sliced, Filled)

/// From the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };
KAVEL_ENUM(FillMethod, Horizontal, Vertical, Radial)

/// A sprite stretched over the rectangle; without one, the plain colour.
class Image : public Graphic, public LayoutSource {
public:
    KAVEL_FIELDS(Image, sprite_, mode_, fillMethod_, fillAmount_, fillReversed_)

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    ImageMode Mode() const { return mode_; }
    float FillAmount() const { return fillAmount_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    void SetMode(ImageMode mode);
    /// `reversed` fills from the other end.
    void SetFillMethod(FillMethod method, bool reversed = false);
    /// Clamped to 0..1.
    void SetFillAmount(float amount);

    /// Gives the rectangle the sprite's size, if there is a sprite, and stops it from stretching. Its pivot stays.
    void SetNativeSize();

    LayoutSize Measure(Axis axis) override;
    std::shared_ptr<Texture> MainTexture() const override { return sprite_ ? sprite_->texture : nullptr; }

protected:
    void PopulateMesh(Mesh& mesh) override;

private:
    float UnitsPerPixel() const;

    std::shared_ptr<Sprite> sprite_;
    ImageMode mode_ = ImageMode::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1;
    bool fillReversed_ = false;
};

}  // namespace Engine

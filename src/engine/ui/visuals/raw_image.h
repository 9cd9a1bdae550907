#pragma once

#include "engine/ui/canvas/graphic.h"

namespace Engine {

/// A whole texture stretched over the rectangle, such as a video's; without one, the plain colour.
class RawImage : public Graphic {
public:
    KAVEL_FIELDS(RawImage, texture_)

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture);

    std::shared_ptr<Texture> MainTexture() const override { return texture_; }

private:
    std::shared_ptr<Texture> texture_;
};

}  // namespace Engine

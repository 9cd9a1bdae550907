#pragma once

#include "engine/graphics/texture.h"

namespace Engine {

enum class RenderTextureFormat { Argb32, Rgb565 };
KAVEL_ENUM(RenderTextureFormat, Argb32, Rgb565)

/// A texture that is filled while the game runs, such as a video player's target. The depth and the colour format say
/// the least that its user needs; it is always written as RGBA. Content: a .renderTexture file with the four
/// arguments as keys.
class RenderTexture : public Texture {
public:
    KAVEL_FIELDS(RenderTexture)

    RenderTexture(int width, int height, int depthBits = 0,
                  RenderTextureFormat colorFormat = RenderTextureFormat::Argb32)
        : Texture(width, height), depthBits_(depthBits), colorFormat_(colorFormat) {}

    int DepthBits() const { return depthBits_; }
    RenderTextureFormat ColorFormat() const { return colorFormat_; }

private:
    int depthBits_;
    RenderTextureFormat colorFormat_;
};

}  // namespace Engine

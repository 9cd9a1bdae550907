#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/bytes.h"
#include "engine/base/math.h"
#include "engine/scene/asset.h"

namespace Engine {

enum class PixelFormat {
    Rgba,   ///< Four bytes a pixel; the colour is not multiplied by the alpha.
    Alpha,  ///< One byte a pixel, drawn as white with that alpha.
};

/// An image that shaders sample, smoothly and clamped at its edges. Pixel (0, 0) is at the bottom left, as is the
/// texture coordinate (0, 0). Content: a .png or .jpg file.
class Texture : public Asset {
public:
    static constexpr int kMaxSize = 8192;

    KAVEL_FIELDS(Texture)

    /// All transparent. Throws `ArgumentError` unless both sides are from 1 to `kMaxSize`.
    Texture(int width, int height, PixelFormat format = PixelFormat::Rgba);

    /// From the bytes of an image file; throws `FormatError` when they are none.
    static std::shared_ptr<Texture> Decode(ByteView file);
    static std::shared_ptr<Texture> Solid(Color32 color, int width = 1, int height = 1);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vector2 Size() const { return Vector2(width_, height_); }
    PixelFormat Format() const { return format_; }

    /// Replaces the block whose bottom left is (x, y). `rows` are in the texture's format and top row first, as
    /// decoders give them, `stride` bytes apart (0: no gaps). Throws `ArgumentError` when the block or the rows don't
    /// fit.
    void Write(int x, int y, int width, int height, ByteView rows, std::size_t stride = 0);
    /// Replaces the whole image.
    void Write(ByteView rows, std::size_t stride = 0) { Write(0, 0, width_, height_, rows, stride); }
    /// Makes the image transparent and frees its memory until the next write.
    void Release();

    /// Throws `IndexError` outside the image.
    Color32 GetPixel(int x, int y) const;
    /// Bottom row first. Empty while nothing is written.
    ByteView Pixels() const { return pixels_; }
    /// Changes with the pixels.
    std::uint64_t Version() const { return version_; }

private:
    std::size_t BytesPerPixel() const { return format_ == PixelFormat::Rgba ? 4 : 1; }

    int width_;
    int height_;
    PixelFormat format_;
    Bytes pixels_;
    std::uint64_t version_ = 1;
};

}  // namespace Engine

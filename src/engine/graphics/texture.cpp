/*
 * Holds an image's pixels in memory, bottom row first, and fills them from decoded files, a solid
 * colour or blocks of rows. `Decode` checks the size, unpacks, repairs the colour of transparent
 * pixels and hands the rows to `Write`, which turns them over. Each write that covers pixels, and
 * each release, raises the version, by which a user of the pixels can notice the change.
 */
#include "engine/graphics/texture.h"

#include <algorithm>
#include <utility>

#include <stb_image.h>

#include "engine/base/errors.h"
#include "engine/base/format.h"
#include "engine/base/scope_exit.h"

namespace Engine {
namespace {

/// Smooth sampling mixes in the colour of transparent pixels, which files keep as black: that would show as a dark
/// fringe. So each takes the colour of a visible neighbour.
void BleedEdges(std::uint8_t* pixels, int width, int height) {
    const auto at = [&](int x, int y) { return pixels + (static_cast<std::size_t>(y) * width + x) * 4; };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y)[3] != 0) continue;
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const std::uint8_t* neighbour = at(Clamp(x + dx, 0, width - 1), Clamp(y + dy, 0, height - 1));
                // Only the colour is copied and the alpha stays 0, so a pixel filled here doesn't
                // count as visible for the next one, and the colour spreads by one pixel at most.
                // Of several visible neighbours the last in the list wins. At the image's edge the
                // clamped neighbour is the pixel itself, which is skipped as transparent.
                if (neighbour[3] != 0) std::copy_n(neighbour, 3, at(x, y));
            }
        }
    }
}

}  // namespace

Texture::Texture(int width, int height, PixelFormat format) : width_(width), height_(height), format_(format) {
    if (std::min(width, height) < 1 || std::max(width, height) > kMaxSize) {
        throw ArgumentError(Engine::Format("A texture can't be {0} by {1} pixels", width, height));
    }
}

std::shared_ptr<Texture> Texture::Decode(ByteView file) {
    int width = 0, height = 0, channels = 0;
    // The decoder takes the length as an `int`, so a longer file is cut to what that can hold.
    const int size = static_cast<int>(std::min<std::size_t>(file.size(), INT32_MAX));
    if (stbi_info_from_memory(file.data(), size, &width, &height, &channels) == 0)
        throw FormatError("This is no image");
    auto texture = std::make_shared<Texture>(width, height);  // Refuses a huge image before it is unpacked.

    // The last argument asks for four channels whatever the file has, which is what `BleedEdges`
    // and the RGBA texture count on.
    std::uint8_t* pixels = stbi_load_from_memory(file.data(), size, &width, &height, &channels, 4);
    if (pixels == nullptr) throw FormatError("The image is damaged");
    const ScopeExit free([&] { stbi_image_free(pixels); });
    BleedEdges(pixels, width, height);
    texture->Write({pixels, static_cast<std::size_t>(width) * height * 4});
    return texture;
}

std::shared_ptr<Texture> Texture::Solid(Color32 color, int width, int height) {
    auto texture = std::make_shared<Texture>(width, height);
    for (int i = 0; i < width * height; ++i) {
        texture->pixels_.insert(texture->pixels_.end(), {color.r, color.g, color.b, color.a});
    }
    return texture;
}

void Texture::Write(int x, int y, int width, int height, ByteView rows, std::size_t stride) {
    // Subtracting from the texture's size, rather than adding x and width, can't overflow for a
    // huge width.
    if (x < 0 || y < 0 || width < 0 || height < 0 || width > width_ - x || height > height_ - y) {
        throw ArgumentError("The block does not lie within the texture");
    }
    if (width == 0 || height == 0) return;
    const std::size_t pixelSize = BytesPerPixel();
    const std::size_t rowSize = width * pixelSize;
    if (stride == 0) stride = rowSize;
    // The last row needs no gap after it: 3 rows of 8 bytes, 12 apart, take 12 * 2 + 8 = 32 bytes.
    if (rows.size() < stride * (height - 1) + rowSize) throw ArgumentError("There are too few pixels for the block");

    // Makes the memory on the first write, or on the first after `Release`; later the size is
    // already right.
    pixels_.resize(pixelSize * width_ * height_);
    for (int row = 0; row < height; ++row) {
        const std::size_t line = y + height - 1 - row;
        std::copy_n(&rows[row * stride], rowSize, &pixels_[(line * width_ + x) * pixelSize]);
    }
    ++version_;
}

void Texture::Release() {
    pixels_ = Bytes();
    ++version_;
}

Color32 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) throw IndexError("The pixel lies outside the texture");
    if (pixels_.empty()) return {};
    const std::uint8_t* pixel = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * BytesPerPixel()];
    if (format_ == PixelFormat::Alpha) return {255, 255, 255, pixel[0]};
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

}  // namespace Engine

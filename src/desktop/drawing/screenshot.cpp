/*
 * Reads single pixels of a captured frame and writes the frame as a PNG file.
 */
#include "desktop/drawing/screenshot.h"

#include <stb_image_write.h>

#include "engine/base/errors.h"
#include "engine/base/files.h"

using namespace Engine;

namespace Desktop {

Color32 Screenshot::At(int x, int y) const {
    // Both coordinates are checked, since x == width would otherwise silently read the next row's
    // first pixel.
    if (x < 0 || y < 0 || x >= width || y >= height) throw IndexError("The pixel lies outside the screenshot");
    return pixels[static_cast<std::size_t>(y) * width + x];
}

void Screenshot::SavePng(const std::string& path) const {
    Bytes rgb;
    rgb.reserve(pixels.size() * 3);
    // PNG stores the top row first, so rows are taken from the last down to 0. Alpha is dropped.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const Color32 pixel = At(x, y);
            rgb.insert(rgb.end(), {pixel.r, pixel.g, pixel.b});
        }
    }
    std::string png;
    const auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
    };
    // Encoding to memory first means that a failure here leaves the file untouched.
    if (stbi_write_png_to_func(append, &png, width, height, 3, rgb.data(), 0) == 0) {
        throw IoError("Can't encode the screenshot " + path);
    }
    WriteFile(path, png);
}

}  // namespace Desktop

#pragma once

#include <string>

#include "engine/base/files.h"
#include "engine/graphics/texture.h"

/// The sounds and videos that the build makes. To use them, link kavel_test_media.
///
/// - colors.mp4: 32 x 32. Its lower half is white; its upper half is red, green and blue for 0.2 s each.
/// - wide.mp4: 50 x 18, yellow for 0.3 s, with its index at the end of the file.
/// - tone.ogg (22,050 Hz) and tone.mp3 (44,100 Hz): 1 s of 500 Hz in one channel, with a peak of 1/8.
namespace Testing {

inline std::string MediaPath(const std::string& name) { return Engine::JoinPath(MEDIA_FOLDER, name); }
inline std::string MediaBytes(const std::string& name) {
    return std::string(Engine::AsText(Engine::ReadFile(MediaPath(name))));
}

/// The name of a pure colour, allowing for lossy coding; "clear" for a transparent pixel, and "other".
inline std::string ColorName(Engine::Color32 color) {
    constexpr const char* kNames[] = {"black", "blue", "green", "cyan", "red", "magenta", "yellow", "white"};
    if (color.a == 0) return "clear";
    int index = 0;
    for (const int channel : {color.r, color.g, color.b}) {
        if (channel > 16 && channel < 239) return "other";
        index = index * 2 + channel / 128;
    }
    return kNames[index];
}

/// Of the pixel at the top right.
inline std::string TopColor(const Engine::Texture& texture) {
    return ColorName(texture.GetPixel(texture.Width() - 1, texture.Height() - 1));
}

}  // namespace Testing

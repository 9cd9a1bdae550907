#include "engine/base/hex_color.h"

#include <charconv>

namespace Engine {

std::optional<Color32> ParseHexColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t value = 0;
    const char* const last = text.data() + text.size();
    if (std::from_chars(text.data() + 1, last, value, 16).ptr != last) return std::nullopt;
    if (text.size() == 7) value = value << 8 | 0xFF;
    const auto byte = [&](int shift) { return static_cast<std::uint8_t>(value >> shift); };
    return Color32{byte(24), byte(16), byte(8), byte(0)};
}

}  // namespace Engine

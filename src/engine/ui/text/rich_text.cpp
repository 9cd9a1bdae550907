#include "engine/ui/text/rich_text.h"

#include <charconv>

#include "engine/base/text.h"

namespace Engine {
namespace {

constexpr std::size_t kLongestTag = 80;

std::optional<Color32> ParseHexColor(std::string_view digits) {
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    std::uint32_t value = 0;
    const char* const last = digits.data() + digits.size();
    if (std::from_chars(digits.data(), last, value, 16).ptr != last) return std::nullopt;
    if (digits.size() == 6) value = value << 8 | 0xFF;
    const auto byte = [&](int shift) { return static_cast<std::uint8_t>(value >> shift); };
    return Color32{byte(24), byte(16), byte(8), byte(0)};
}

void Append(std::string_view text, std::optional<Color32> color, std::vector<StyledCharacter>& out) {
    for (const char32_t codePoint : DecodeUtf8(text)) out.push_back({codePoint, color});
}

/// Acts on what stands between "<" and ">"; false when that is no tag.
bool ApplyTag(std::string_view tag, const SymbolLookup& findSymbol, std::vector<Color32>& colors,
              std::vector<StyledCharacter>& out) {
    constexpr std::string_view kColor = "color=#", kSymbol = "symbol=";
    if (tag == "/color" && !colors.empty()) {
        colors.pop_back();
        return true;
    }
    if (tag.starts_with(kColor)) {
        const auto color = ParseHexColor(tag.substr(kColor.size()));
        if (color) colors.push_back(*color);
        return color.has_value();
    }
    if (tag.starts_with(kSymbol)) {
        const auto symbol = findSymbol(tag.substr(kSymbol.size()));
        if (symbol) out.push_back(*symbol);
        return symbol.has_value();
    }
    return false;
}

}  // namespace

void ParsePlainText(std::string_view text, std::vector<StyledCharacter>& out) {
    out.clear();
    Append(text, std::nullopt, out);
}

void ParseRichText(std::string_view text, const SymbolLookup& findSymbol, std::vector<StyledCharacter>& out) {
    out.clear();
    std::vector<Color32> colors;
    while (!text.empty()) {
        const std::size_t close = text.starts_with('<') ? text.substr(0, kLongestTag).find('>') : text.npos;
        if (close != text.npos && ApplyTag(text.substr(1, close - 1), findSymbol, colors, out)) {
            text.remove_prefix(close + 1);
            continue;
        }
        const std::string_view run = text.substr(0, text.find('<', 1));
        Append(run, colors.empty() ? std::nullopt : std::optional(colors.back()), out);
        text.remove_prefix(run.size());
    }
}

}  // namespace Engine

/*
 * Turns a string into styled characters, either as it stands or with its tags applied.
 * ParseRichText eats the text from the front, a tag or a run of plain characters at a time, and
 * keeps the open colours on a stack. A tag that ApplyTag refuses goes through the plain path and
 * so shows as written.
 */
#include "engine/ui/text/rich_text.h"

#include "engine/base/hex_color.h"
#include "engine/base/text.h"

namespace Engine {
namespace {

// Counts bytes with both brackets; a ">" further away doesn't close a tag.
constexpr std::size_t kLongestTag = 80;

void Append(std::string_view text, std::optional<Color32> color, std::vector<StyledCharacter>& out) {
    for (const char32_t codePoint : DecodeUtf8(text)) out.push_back({codePoint, color});
}

/// Acts on what stands between "<" and ">"; false when that is no tag.
bool ApplyTag(std::string_view tag, const SymbolLookup& findSymbol, std::vector<Color32>& colors,
              std::vector<StyledCharacter>& out) {
    constexpr std::string_view kColor = "color=", kSymbol = "symbol=";
    if (tag == "/color" && !colors.empty()) {
        colors.pop_back();
        return true;
    }
    if (tag.starts_with(kColor)) {
        const auto color = ParseHexColor(tag.substr(kColor.size()));
        // A colour that can't be parsed opens nothing, so a later "/color" closes the one around
        // it, if there is one.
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
        // The search skips the first byte, so a "<" that began no tag is taken as text and the
        // loop always advances. In "<<symbol=a>" the first "<" shows and the second can still
        // begin a tag.
        const std::string_view run = text.substr(0, text.find('<', 1));
        Append(run, colors.empty() ? std::nullopt : std::optional(colors.back()), out);
        text.remove_prefix(run.size());
    }
}

}  // namespace Engine

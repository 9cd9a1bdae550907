/*
 * Breaks a text into lines and gives each character that shows a place in the area. LayOutText
 * asks BreakLine for one line after another, each starting where the last one's count ends, then
 * drops lines if asked to and aligns the rest. Breaking and placing both take widths from
 * AdvanceOf, so they agree.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <string_view>

namespace Engine {
namespace {

/// Keeps a text that was sized to fit from wrapping over a rounding error.
constexpr float kTolerance = 0.01f;

bool IsBlank(char32_t c) { return c <= U' ' || c == U'\u3000'; }

/// Scripts that are written without blanks, their punctuation, and symbols.
bool StandsAlone(char32_t c) {
    // The third range ends at StyledCharacter::kSymbol, so a line can break on either side of a
    // symbol.
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFFC) || c >= 0x20000;
}

bool CanBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kClosing = U",.!?:;)]%，。、！？：；）》」』】”’…", kOpening = U"([（《「『【“‘";
    // Tested first, so a blank allows a break even before closing punctuation.
    if (IsBlank(before)) return true;
    if (kClosing.find(after) != kClosing.npos || kOpening.find(before) != kOpening.npos) return false;
    // A hyphen before a digit doesn't break, which keeps "-5" and "10-20" whole, while
    // "well-known" may part after the hyphen.
    return StandsAlone(before) || StandsAlone(after) || (before == U'-' && after > U'9');
}

float AdvanceOf(const StyledCharacter& character, const TextFormat& format, const FontMetrics& font) {
    if (character.codePoint == U'\t') return 4 * font.advance(U' ') * format.fontSize;
    if (character.codePoint < U' ') return 0;
    return (character.symbol ? character.symbolAspect : font.advance(character.codePoint)) * format.fontSize;
}

/// The line that starts at `first`.
TextLine BreakLine(std::span<const StyledCharacter> text, int first, const TextFormat& format,
                   const FontMetrics& font) {
    TextLine line{.firstCharacter = first};
    // The line as it would be if it ended at the latest place that allows a break.
    TextLine atLastBreak = line;
    float pen = 0;
    for (int i = first; i < std::ssize(text); ++i) {
        const char32_t c = text[i].codePoint;
        pen += AdvanceOf(text[i], format, font);
        // Blanks move the pen but neither widen the line nor overflow it, so they can hang over
        // the edge.
        if (!IsBlank(c)) {
            if (i > first && CanBreakBetween(text[i - 1].codePoint, c)) atLastBreak = line;
            // The first character is taken however wide it is, so each line makes progress. With
            // an area of 50 and 10 for each character, "ab cdef" overflows at "e" and goes back to
            // "ab ", which counts 3 characters and is 20 wide.
            if (format.wrap && i > first && pen > format.area.width + kTolerance) {
                return atLastBreak.width > 0 ? atLastBreak : line;
            }
            line.width = pen;
        }
        ++line.characterCount;
        if (c == U'\n') break;
    }
    return line;
}

}  // namespace

void LayOutText(std::span<const StyledCharacter> text, const TextFormat& format, const FontMetrics& font,
                TextLayout& out) {
    out.lines.clear();
    out.origins.clear();
    out.size.x = 0;
    int next = 0;
    // Runs once even for an empty text, which thus has one empty line.
    do {
        const TextLine& line = out.lines.emplace_back(BreakLine(text, next, format, font));
        next += line.characterCount;
        out.size.x = std::max(out.size.x, line.width);
    } while (next < std::ssize(text));
    if (!text.empty() && text.back().codePoint == U'\n') out.lines.push_back({.firstCharacter = next});

    const float lineHeight = font.lineHeight * format.fontSize;
    const float step = lineHeight * format.lineSpacing;
    const auto height = [&] { return lineHeight + step * static_cast<float>(out.lines.size() - 1); };
    out.size.y = height();
    while (format.truncate && out.lines.size() > 1 && height() > format.area.height + kTolerance) out.lines.pop_back();

    const Vector2 before = SpareRoomBefore(format.alignment);
    // The y axis points up. With 100 of height, 60 of text and a share of 0.5, the first line's
    // top lies 20 below the area's.
    float baseline = format.area.Max().y - (format.area.height - height()) * before.y - font.ascent * format.fontSize;
    for (TextLine& line : out.lines) {
        line.baseline = baseline;
        float pen = format.area.x + (format.area.width - line.width) * before.x;
        // The kept lines follow on from character 0 without gaps, so origins[i] belongs to
        // text[i].
        for (const StyledCharacter& character : text.subspan(line.firstCharacter, line.characterCount)) {
            out.origins.emplace_back(pen, baseline);
            pen += AdvanceOf(character, format, font);
        }
        baseline -= step;
    }
}

}  // namespace Engine

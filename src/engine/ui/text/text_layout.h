#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/ui/layout/alignment.h"
#include "engine/ui/text/rich_text.h"

namespace Engine {

/// What layout needs to know of a font, in multiples of the font size.
struct FontMetrics {
    float ascent = 0;
    float lineHeight = 0;
    std::function<float(char32_t)> advance;
};

struct TextFormat {
    Rect area;
    float fontSize = 0;
    float lineSpacing = 1;
    Alignment alignment = Alignment::TopLeft;
    bool wrap = true;
    bool truncate = false;  ///< Leaves out the lines that don't fit into the area, but never the first.
};

struct TextLine {
    int firstCharacter = 0;
    int characterCount = 0;  ///< With the blank or the line break that ends the line.
    float width = 0;         ///< Without them.
    float baseline = 0;
};

/// Where the characters of a text stand. Indices count the characters that show: tags are not among them.
struct TextLayout {
    std::vector<TextLine> lines;
    std::vector<Vector2> origins;  ///< For each visible character, its left edge on the baseline.
    Vector2 size{0};               ///< Of all lines, also those left out.

    int VisibleCharacterCount() const { return static_cast<int>(origins.size()); }
};

/// Lines break at line feeds and, with `wrap`, after blanks and hyphens and around Chinese characters, though not so
/// that punctuation parts from its word. A word that is longer than a line is broken where it must be.
void LayOutText(std::span<const StyledCharacter> text, const TextFormat& format, const FontMetrics& font,
                TextLayout& out);

}  // namespace Engine

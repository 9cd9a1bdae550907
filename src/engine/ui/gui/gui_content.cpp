/*
 * Lays out and draws the text and image of a control, glyph by glyph, as images of the pass.
 * `DrawGuiContent` finds the area inside the padding and hands it to the centred or the top-left
 * routine; both draw their text line by line through `DrawText`. Measuring and drawing share the
 * line splitting, the advances and the line height, so that the two agree. Static buffers are
 * reused between calls, which ties this code to one thread.
 */
#include "engine/ui/gui/gui_content.h"

#include <algorithm>

#include "engine/base/scope_exit.h"
#include "engine/base/text.h"
#include "engine/ui/text/glyph_atlas.h"

namespace Engine {
namespace {

constexpr int kSmallestFontSize = 8;

int PixelSize(int fontSize) {
    return fontSize > 0 ? std::min(fontSize, GlyphAtlas::kMaxPixelSize) : GuiStyle::kDefaultFontSize;
}

// Rounded up, so that lines lie a whole number of pixels apart.
float LineHeight(int pixelSize) { return std::ceil(FontFace::Default().Metrics().lineHeight * pixelSize); }

// A tab is four spaces wide wherever it starts. Other control characters, such as a carriage
// return, take no width.
float Advance(char32_t character, int pixelSize) {
    const FontMetrics& font = FontFace::Default().Metrics();
    if (character == U'\t') return 4 * font.advance(U' ') * pixelSize;
    return character < U' ' ? 0 : font.advance(character) * pixelSize;
}

/// Calls `visit` with the code points of each line, for as long as it returns true.
template <class Visitor>
void ForEachLine(std::string_view text, Visitor visit) {
    static std::u32string line;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further line feed, `min` turns the "not found" value into the end of the text.
        // A line feed at the very end opens no new line: "a\n" is one line, and an empty text has
        // none.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        DecodeUtf8(text.substr(start, end - start), line);
        if (!visit(line)) return;
        start = end + 1;
    }
}

/// Only the characters between the clip rectangle's sides join the atlas.
void DrawLine(GuiPass& pass, std::u32string_view line, Vector2 pen, int pixelSize, Color color) {
    static std::vector<StyledCharacter> characters;
    static std::vector<float> lefts;
    static std::vector<Glyph> glyphs;
    characters.clear();
    lefts.clear();
    const Rect clip = pass.ClipRect();
    for (const char32_t character : line) {
        if (pen.x > clip.Max().x) break;
        // A glyph may reach to the right of its pen, hence the margin of two font sizes: at size
        // 16 and a clip edge of 100, a pen at 69 is kept and one at 68 is not. Skipped characters
        // still move the pen.
        if (pen.x + 2 * pixelSize > clip.x) {
            characters.push_back({.codePoint = character});
            lefts.push_back(std::round(pen.x));
        }
        pen.x += Advance(character, pixelSize);
    }

    const auto page = GlyphAtlas::Default().Place(characters, pixelSize, glyphs);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const auto& [bounds, uv] = glyphs[i];
        if (bounds.width == 0) continue;
        // Glyph bounds rise from the baseline, while the screen counts downwards: a baseline at
        // 100 and a glyph top of 12 give 88.
        pass.DrawImage(page, {lefts[i] + bounds.x, pen.y - bounds.Max().y, bounds.width, bounds.height}, color, uv);
    }
}

void DrawText(GuiPass& pass, std::string_view text, Vector2 topLeft, int pixelSize, Color color) {
    const Rect clip = pass.ClipRect();
    const float lineHeight = LineHeight(pixelSize);
    const float ascent = FontFace::Default().Metrics().ascent * pixelSize;
    ForEachLine(text, [&](std::u32string_view line) {
        // Lines above the clip rectangle are not drawn, but still move the next one down.
        if (topLeft.y + lineHeight > clip.y) {
            DrawLine(pass, line, {topLeft.x, std::round(topLeft.y + ascent)}, pixelSize, color);
        }
        topLeft.y += lineHeight;
        return topLeft.y < clip.Max().y;
    });
}

void DrawCentered(GuiPass& pass, const Rect& area, const GuiContent& content, int pixelSize, Color color) {
    const float imageAspect = content.image ? content.image->Size().x / content.image->Size().y : 0;
    const auto measure = [&](int size) {
        const Vector2 text = MeasureGuiText(content.text, size);
        return Vector2(text.x + imageAspect * LineHeight(size), std::max(text.y, LineHeight(size)));
    };
    // The size drops pixel by pixel until both sides fit or the smallest size is reached. The
    // image shrinks too, as it is one line high.
    Vector2 size = measure(pixelSize);
    while (pixelSize > kSmallestFontSize && (size.x > area.width || size.y > area.height)) size = measure(--pixelSize);

    const Vector2 topLeft = area.Center() - size / 2.f;
    const Rect image{topLeft.x, topLeft.y, imageAspect * LineHeight(pixelSize), LineHeight(pixelSize)};
    pass.DrawImage(content.image, image);
    DrawText(pass, content.text, {image.Max().x, topLeft.y}, pixelSize, color);
}

void DrawFromTopLeft(GuiPass& pass, const Rect& area, const GuiContent& content, int pixelSize, Color color) {
    Rect image{area.x, area.y, 0, area.height};
    if (content.image) image.width = area.height * content.image->Size().x / content.image->Size().y;
    pass.DrawImage(content.image, image);

    // Whole lines only: a sliver of the next one would look like dirt.
    const float lineHeight = LineHeight(pixelSize);
    // An area 50 high with lines of 19 shows two of them and is cut at 38. An area of 10 still
    // gets one line, which the outer clip rectangle may cut.
    const float height = std::max(std::floor(area.height / lineHeight), 1.f) * lineHeight;
    ImGui::PushClipRect(ToImGui(area.Min()), {area.Max().x, area.y + height}, true);
    const ScopeExit unclip([] { ImGui::PopClipRect(); });
    DrawText(pass, content.text, {image.Max().x, area.y}, pixelSize, color);
}

}  // namespace

Vector2 MeasureGuiText(std::string_view text, int fontSize) {
    const int pixelSize = PixelSize(fontSize);
    Vector2 size;
    ForEachLine(text, [&](std::u32string_view line) {
        float width = 0;
        for (const char32_t character : line) width += Advance(character, pixelSize);
        size = {std::max(size.x, std::ceil(width)), size.y + LineHeight(pixelSize)};
        return true;
    });
    return size;
}

void DrawGuiContent(GuiPass& pass, const Rect& rect, const GuiContent& content, const GuiStyle& style) {
    const Rect area = Rect::FromMinMax(rect.Min() + style.contentOffset + style.padding,
                                       rect.Max() + style.contentOffset - style.padding);
    if (!(area.width > 0 && area.height > 0)) return;
    (style.centered ? DrawCentered : DrawFromTopLeft)(pass, area, content, PixelSize(style.fontSize), style.textColor);
}

}  // namespace Engine

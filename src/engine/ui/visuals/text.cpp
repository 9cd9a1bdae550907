/*
 * Turns a text component's string into glyph quads. Parsing, layout and preferred width are each
 * worked out on demand and kept until Invalidate drops them; the layout is also redone when the
 * rectangle changes. PopulateMesh takes the layout, gets the glyphs from the shared atlas and adds
 * a quad for each visible character, with symbols on layers of their own.
 */
#include "engine/ui/visuals/text.h"

#include "engine/base/immortal.h"
#include "engine/base/text.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/text_symbols.h"

namespace Engine {
namespace {

/// How much of a symbol hangs below the baseline, as Chinese characters do.
constexpr float kSymbolDescent = 0.14f;

/// Shared by all texts, so that a rebuild allocates nothing.
struct Scratch {
    // Holds one text's glyphs at a time; the next call of PopulateMesh overwrites them.
    std::vector<Glyph> glyphs;
};

void AddCharacterQuad(Mesh& mesh, const Rect& rect, const Rect& uv, Color32 color) {
    const auto corner = [&](Vector2 at) {
        return Vertex{.position = Vector3(rect.Min() + rect.Size() * at, 0),
                      .color = color,
                      .uv0 = Vector4(uv.Min() + uv.Size() * at, 0, 0)};
    };
    mesh.AddQuad(corner({0, 1}), corner({1, 1}), corner({1, 0}), corner({0, 0}));
}

}  // namespace

KAVEL_REGISTER(Text)

void Text::Invalidate() {
    parsed_ = false;
    laidOutIn_.reset();
    preferredWidth_.reset();
    MarkAllDirty();
}

const std::vector<StyledCharacter>& Text::Characters() {
    if (std::exchange(parsed_, true)) return characters_;
    richText_ ? ParseRichText(text_, TextSymbols::Find, characters_) : ParsePlainText(text_, characters_);
    // Looks at the string rather than at the symbols found, so a name that is unknown now shows
    // once a table supplies it. The subscription is made once and outlasts Invalidate.
    if (richText_ && !symbolsChanged_.IsActive() && Contains(text_, "<symbol=")) {
        symbolsChanged_ = TextSymbols::Changed().Subscribe(*this, [this] { Invalidate(); });
    }
    return characters_;
}

TextFormat Text::FormatIn(const Rect& area) const {
    return {area, static_cast<float>(std::max(fontSize_, 1)), lineSpacing_, alignment_, wrap_, truncate_};
}

const TextLayout& Text::GetLayout() {
    const Rect& area = GetRectTransform().GetRect();
    // Empty after Invalidate, so the comparison then fails for any area and the text is laid out
    // again.
    if (Assign(laidOutIn_, area)) LayOutText(Characters(), FormatIn(area), FontFace::Default().Metrics(), layout_);
    return layout_;
}

float Text::PreferredWidth() {
    if (!preferredWidth_) {
        TextFormat format = FormatIn({});
        // Without wrapping the empty area can't narrow the lines, and the width is measured before
        // truncation drops any.
        format.wrap = false;
        TextLayout unwrapped;
        LayOutText(Characters(), format, FontFace::Default().Metrics(), unwrapped);
        preferredWidth_ = std::ceil(unwrapped.size.x);
    }
    return *preferredWidth_;
}

LayoutSize Text::Measure(Axis axis) { return {0, axis == Axis::Horizontal ? PreferredWidth() : PreferredHeight()}; }

void Text::PopulateMesh(Mesh& mesh) {
    const std::vector<Vector2>& origins = GetLayout().origins;
    // The layout comes first because it fills characters_. Truncated lines have no origins, so
    // their characters are cut off here.
    const auto visible = std::span(characters_).first(origins.size());

    const Ref<Canvas> canvas = GetCanvas();
    const float pixelsPerUnit = canvas ? canvas->ScaleFactor() : 1;
    const float size = FormatIn({}).fontSize;
    const int pixelSize = Clamp(RoundToInt(size * pixelsPerUnit), 1, GlyphAtlas::kMaxPixelSize);
    // Glyphs are drawn at their size on screen and scaled back: size 20 at a factor of 1.5 gives
    // 30 pixels of 2/3 unit each. Past kMaxPixelSize the bitmap is enlarged instead.
    const float unitsPerGlyphPixel = size / static_cast<float>(pixelSize);
    std::vector<Glyph>& glyphs = Immortal<Scratch>().glyphs;
    // Holding the page keeps its texture alive after the atlas has moved on to a new one.
    page_ = GlyphAtlas::Default().Place(visible, pixelSize, glyphs);

    const Color32 ownColor = Color32::From(GetColor());
    for (std::size_t i = 0; i < visible.size(); ++i) {
        const Vector2 pixel = origins[i] * pixelsPerUnit;
        // Puts the pen on a whole pixel: 10.3 at a factor of 2 is 20.6, rounds to 21 and comes
        // back as 10.5.
        const Vector2 origin = Vector2(std::round(pixel.x), std::round(pixel.y)) / pixelsPerUnit;
        const Rect rect = Rect::FromMinMax(origin + glyphs[i].bounds.Min() * unitsPerGlyphPixel,
                                           origin + glyphs[i].bounds.Max() * unitsPerGlyphPixel);
        const auto& tagged = visible[i].color;
        // A tag's colour replaces the text's own but is still multiplied by its alpha, so fading
        // the text fades tagged parts too.
        const Color32 color = tagged ? Color32::From(tagged->ToColor() * Color{1, 1, 1, GetColor().a}) : ownColor;
        // Blanks and symbols get an empty quad as well, which keeps quads and characters in step.
        AddCharacterQuad(mesh, rect, glyphs[i].uv, color);
        if (visible[i].symbol) AddSymbol(visible[i], origin);
    }
}

void Text::AddSymbol(const StyledCharacter& character, Vector2 origin) {
    const float size = FormatIn({}).fontSize;
    // At size 50 the symbol reaches from 7 below the baseline to 43 above it.
    const Rect rect{origin.x, origin.y - size * kSymbolDescent, size * character.symbolAspect, size};
    // White leaves the sprite's colours as they are; the text passes on its alpha alone.
    const Color32 color = Color32::From(Color::White().WithAlpha(GetColor().a));
    AddLayer(character.symbol->texture).AddRect(rect, color, character.symbol->Uv());
}

}  // namespace Engine

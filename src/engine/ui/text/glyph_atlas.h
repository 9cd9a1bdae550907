#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/graphics/texture.h"
#include "engine/ui/text/font_face.h"

namespace Engine {

struct Glyph {
    Rect bounds;  ///< In pixels from the pen on the baseline; empty for a blank.
    Rect uv;
};

/// Packs glyphs into a texture as texts need them. A glyph never moves: when the page is full a new one is begun, and
/// the old one lives for as long as a text shows it. Main thread only.
class GlyphAtlas {
public:
    static constexpr int kMaxPixelSize = 256;

    explicit GlyphAtlas(FontFace& face) : face_(face) {}
    static GlyphAtlas& Default();

    /// Gives a glyph for each character, and the one page that holds them all. Blanks, symbols and what even the
    /// largest page has no room for get empty ones.
    std::shared_ptr<Texture> Place(std::span<const StyledCharacter> text, int pixelSize, std::vector<Glyph>& glyphs);

private:
    /// A row of the page, filled from the left with glyphs of about one height.
    struct Shelf {
        int y, height, used;
    };

    void BeginPage(int size);
    bool PlaceOnPage(std::span<const StyledCharacter> text, int pixelSize, std::vector<Glyph>& glyphs);
    std::optional<Glyph> Find(char32_t codePoint, int pixelSize);
    std::optional<Vector2Int> Reserve(Vector2Int size);

    FontFace& face_;
    std::shared_ptr<Texture> page_;
    std::vector<Shelf> shelves_;
    std::unordered_map<std::uint64_t, Glyph> placed_;
};

}  // namespace Engine

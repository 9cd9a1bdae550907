/*
 * Finds or makes the atlas entry for each character of a text. Place works through PlaceOnPage,
 * which asks Find for each glyph; Find looks it up by character and size, or rasterizes it,
 * reserves a spot on a shelf and writes the pixels. When the current page lacks room, a fresh one
 * replaces it together with its shelves and lookup table.
 */
#include "engine/ui/text/glyph_atlas.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int kPageSize = 1024;
constexpr int kLargestPage = 4096;
/// A clear rim that belongs to each glyph, so that its edge stays smooth between pixels and takes in no neighbour.
constexpr int kRim = 1;
constexpr int kShelfStep = 8;

}  // namespace

GlyphAtlas& GlyphAtlas::Default() {
    static GlyphAtlas* const atlas = new GlyphAtlas(FontFace::Default());
    return *atlas;
}

std::shared_ptr<Texture> GlyphAtlas::Place(std::span<const StyledCharacter> text, int pixelSize,
                                           std::vector<Glyph>& glyphs) {
    pixelSize = Clamp(pixelSize, 1, kMaxPixelSize);
    if (page_ && PlaceOnPage(text, pixelSize, glyphs)) return page_;
    // The text starts over on each new page, since all its glyphs must share one texture. The
    // sizes are 1024, 2048 and 4096; after the last one the glyphs that were placed before the
    // room ran out are kept.
    for (int size = kPageSize; size <= kLargestPage; size *= 2) {
        BeginPage(size);
        if (PlaceOnPage(text, pixelSize, glyphs)) break;
    }
    return page_;
}

void GlyphAtlas::BeginPage(int size) {
    page_ = std::make_shared<Texture>(size, size, PixelFormat::Alpha);
    // Shelves and entries hold positions on the old page, so they must go with it.
    shelves_.clear();
    placed_.clear();
}

bool GlyphAtlas::PlaceOnPage(std::span<const StyledCharacter> text, int pixelSize, std::vector<Glyph>& glyphs) {
    glyphs.assign(text.size(), {});
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i].codePoint <= U' ' || text[i].symbol) continue;
        const std::optional<Glyph> glyph = Find(text[i].codePoint, pixelSize);
        if (!glyph) return false;
        glyphs[i] = *glyph;
    }
    return true;
}

std::optional<Glyph> GlyphAtlas::Find(char32_t codePoint, int pixelSize) {
    const std::uint64_t key = std::uint64_t{codePoint} << 32 | static_cast<std::uint32_t>(pixelSize);
    if (const auto found = placed_.find(key); found != placed_.end()) return found->second;

    const GlyphBitmap bitmap = face_.Rasterize(codePoint, pixelSize);
    // An empty entry is stored, so that a character without pixels isn't rasterized again.
    if (bitmap.coverage.empty()) return placed_[key];
    const Vector2Int size = bitmap.size + 2 * kRim;
    const std::optional<Vector2Int> corner = Reserve(size);
    if (!corner) return std::nullopt;

    page_->Write(corner->x + kRim, corner->y + kRim, bitmap.size.x, bitmap.size.y, bitmap.coverage);
    // The quad grows by the rim on each side while the picture stays in place: a 10 by 12 bitmap
    // at (1, -2) becomes 12 by 14 at (0, -3).
    const Vector2Int offset = bitmap.offset - kRim;
    return placed_[key] = {Rect::FromMinMax(offset, offset + size),
                           Rect::FromMinMax(Vector2(*corner) / page_->Size(), Vector2(*corner + size) / page_->Size())};
}

std::optional<Vector2Int> GlyphAtlas::Reserve(Vector2Int size) {
    // Rounds up to a multiple of 8, so 14 becomes 16 and 17 becomes 24. Glyphs of nearly equal
    // height can then share a shelf.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(
        shelves_, [&](const Shelf& each) { return each.height == height && each.used + size.x <= page_->Width(); });
    if (shelf == shelves_.end()) {
        const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
        if (y + height > page_->Height() || size.x > page_->Width()) return std::nullopt;
        // Here `shelf` is the end, so this appends. The search for the next free y relies on the
        // last shelf being the lowest in that order.
        shelf = shelves_.insert(shelf, {y, height, 0});
    }
    return Vector2Int(std::exchange(shelf->used, shelf->used + size.x), shelf->y);
}

}  // namespace Engine

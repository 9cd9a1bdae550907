/*
 * Opens a font through FreeType and serves both text layout and drawing from the one face. The
 * constructor gives the metrics a callback into Advance, which measures a character in font units
 * and keeps the result for the next request. Rasterize instead sets a pixel size on that face and
 * copies out one rendered glyph.
 */
#include "engine/ui/text/font_face.h"

#include <algorithm>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include "engine/base/application.h"
#include "engine/base/errors.h"
#include "engine/base/files.h"

namespace Engine {

struct FontFace::Library {
    ~Library() { FT_Done_FreeType(handle); }

    FT_Library handle = nullptr;
    FT_Face face = nullptr;  ///< Freed with the library.
    std::unordered_map<char32_t, float> advances;
};

FontFace::FontFace(const std::string& path) : library_(std::make_unique<Library>()) {
    FT_Face& face = library_->face;
    if (FT_Init_FreeType(&library_->handle) != 0 || FT_New_Face(library_->handle, path.c_str(), 0, &face) != 0 ||
        !FT_IS_SCALABLE(face)) {
        throw ContentError("The font " + path + " can't be read");
    }
    const float em = face->units_per_EM;
    // The descender is negative below the baseline, so subtracting it adds: 800 and -200 at 1000
    // units per em give an ascent of 0.8 and a line height of 1. The callback holds `this`, so a
    // copy of the metrics must not be used after the face is gone.
    metrics_ = {face->ascender / em, (face->ascender - face->descender) / em,
                [this](char32_t c) { return Advance(c); }};
}

FontFace::~FontFace() = default;

std::string FontFace::DefaultPath() {
    const std::string shipped = JoinPath(Application::Host().streamingAssetsPath, "Fonts/default.ttf");
    return FileExists(shipped) ? shipped : "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
}

FontFace& FontFace::Default() {
    static FontFace* const face = new FontFace(DefaultPath());
    return *face;
}

float FontFace::Advance(char32_t codePoint) {
    const auto [entry, isNew] = library_->advances.try_emplace(codePoint);
    if (isNew) {
        FT_Face face = library_->face;
        FT_Fixed units = 0;
        // Without scaling the result doesn't depend on the size that Rasterize set last: 1024
        // units of 2048 per em give 0.5.
        FT_Get_Advance(face, FT_Get_Char_Index(face, codePoint), FT_LOAD_NO_SCALE, &units);
        entry->second = static_cast<float>(units) / face->units_per_EM;
    }
    return entry->second;
}

GlyphBitmap FontFace::Rasterize(char32_t codePoint, int pixelSize) {
    FT_Face face = library_->face;
    // Light hinting snaps heights only, which keeps the glyphs true to their unhinted advances.
    constexpr FT_Int32 kFlags = FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT;
    if (FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0 || FT_Load_Char(face, codePoint, kFlags) != 0) return {};

    const FT_Bitmap& source = face->glyph->bitmap;
    GlyphBitmap glyph{.size = Vector2Int(source.width, source.rows)};
    // bitmap_top counts up from the baseline to the top row, so a top of 10 with 12 rows puts the
    // lower edge at -2.
    glyph.offset = {face->glyph->bitmap_left, face->glyph->bitmap_top - glyph.size.y};
    glyph.coverage.reserve(std::size_t{source.width} * source.rows);
    for (std::ptrdiff_t row = 0; row < glyph.size.y; ++row) {
        const std::uint8_t* const first = source.buffer + row * source.pitch;
        glyph.coverage.insert(glyph.coverage.end(), first, first + source.width);
    }
    return glyph;
}

}  // namespace Engine

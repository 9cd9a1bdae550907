#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/text/text_layout.h"

namespace Engine {

struct GlyphBitmap {
    Vector2Int size{0};
    Vector2Int offset{0};                ///< From the pen on the baseline to the lower left corner.
    std::vector<std::uint8_t> coverage;  ///< Top row first.
};

/// A font file. Its metrics don't depend on the size, so a text breaks into the same lines on every screen.
/// Main thread only.
class FontFace {
public:
    /// Throws a `ContentError` when the file is no scalable font.
    explicit FontFace(const std::string& path);
    ~FontFace();

    /// The application's font: "Fonts/default.ttf" in the shipped data, else the system's WenQuanYi Micro Hei.
    static std::string DefaultPath();
    static FontFace& Default();

    const FontMetrics& Metrics() const { return metrics_; }
    /// A character that the font lacks gives its box for unknown ones.
    GlyphBitmap Rasterize(char32_t codePoint, int pixelSize);

private:
    struct Library;

    float Advance(char32_t codePoint);

    std::unique_ptr<Library> library_;
    FontMetrics metrics_;
};

}  // namespace Engine

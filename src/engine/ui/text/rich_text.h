#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace Engine {

class Sprite;

/// One character as it shows.
struct StyledCharacter {
    /// What a symbol counts as when lines are broken.
    static constexpr char32_t kSymbol = U'\uFFFC';

    char32_t codePoint = 0;
    std::optional<Color32> color;    ///< None for the text's own.
    std::shared_ptr<Sprite> symbol;  ///< The picture that stands in for a glyph.
    float symbolAspect = 1;          ///< Its width over its height.
};

/// Gives the character for a symbol's name, or none.
using SymbolLookup = std::function<std::optional<StyledCharacter>(std::string_view name)>;

/// Every code point of `text` as it is, into `out`.
void ParsePlainText(std::string_view text, std::vector<StyledCharacter>& out);

/// The same, but for the tags `<color=#RRGGBB>` or `<color=#RRGGBBAA>` ... `</color>`, which nest, and `<symbol=name>`.
/// Whatever only looks like a tag shows as it is written.
void ParseRichText(std::string_view text, const SymbolLookup& findSymbol, std::vector<StyledCharacter>& out);

}  // namespace Engine

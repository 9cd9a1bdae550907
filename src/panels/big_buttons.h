#pragma once

#include <string_view>

#include "engine/base/math.h"

namespace Panels {

/// While it lives, the immediate GUI's buttons are large enough for a finger. They are laid out for a screen that is
/// 1080 pixels wide, and shrink with a narrower one. For use within `OnGui`.
class BigButtons {
public:
    static constexpr int kFontSize = 50;
    static constexpr Engine::Color kPlayingTint{0, 1, 0, 1};

    BigButtons();
    BigButtons(const BigButtons&) = delete;
    ~BigButtons();

    /// A button that takes its place by itself. True when it was pressed.
    static bool Draw(std::string_view title, Engine::Color tint = Engine::Color::White());
};

}  // namespace Panels

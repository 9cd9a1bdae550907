#pragma once

#include <memory>
#include <string_view>

#include "engine/graphics/texture.h"

namespace Engine {

/// How a control of the immediate GUI looks.
struct GuiStyle {
    static constexpr int kDefaultFontSize = 16;

    std::shared_ptr<Texture> background;         ///< Stretched over the control. Optional.
    std::shared_ptr<Texture> pressedBackground;  ///< In its place while a button is held. Optional.
    int fontSize = 0;                            ///< 0: `kDefaultFontSize`.
    Color textColor{0.92f, 0.92f, 0.92f, 1};
    /// Centred content shrinks where it does not fit. Other content starts at the top left and is cut off.
    bool centered = false;
    float padding = 0;  ///< On all four sides.
    float margin = 0;   ///< Left clear around a button's background, to tell apart buttons that touch.
    Vector2 contentOffset;
};

/// What a control shows: a text, an image to the left of it, or both. It refers to the text, and is made for one call.
struct GuiContent {
    GuiContent(std::string_view text = {}, std::shared_ptr<Texture> image = nullptr)
        : text(text), image(std::move(image)) {}
    GuiContent(const char* text) : text(text) {}
    GuiContent(const std::string& text) : text(text) {}

    std::string_view text;
    std::shared_ptr<Texture> image;
};

/// The styles of the controls that are given none.
struct GuiSkin {
    GuiStyle button;
    GuiStyle label;
};

}  // namespace Engine

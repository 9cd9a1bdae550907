#pragma once

#include <string>
#include <string_view>

#include "engine/base/format.h"

namespace Kavel {

/// A text that grows by `+`. Unlike a string's, that operator changes its left side and makes no copy.
class StringPlus {
public:
    std::string Builder;

    StringPlus() = default;
    StringPlus(const std::convertible_to<std::string_view> auto& text) { *this + text; }

    StringPlus& operator+(const auto& value) {
        Engine::AppendText(Builder, value);
        return *this;
    }

    operator std::string() const { return Builder; }
    std::string ToString() const { return Builder; }
};

}  // namespace Kavel

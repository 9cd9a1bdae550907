#pragma once

#include <optional>
#include <string_view>

#include "engine/base/math.h"

namespace Engine {

/// The colour of "#RRGGBB" or "#RRGGBBAA"; none for any other text. Any thread.
std::optional<Color32> ParseHexColor(std::string_view text);

}  // namespace Engine

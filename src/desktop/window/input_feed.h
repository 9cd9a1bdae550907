#pragma once

#include "engine/base/math.h"

union SDL_Event;

namespace Desktop {

/// Hands an event of the mouse to the engine's input, and ignores any other.
void FeedInput(const SDL_Event& event, Engine::Vector2Int screenSize);

}  // namespace Desktop

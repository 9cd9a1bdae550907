/*
 * Translates SDL mouse events into calls on the engine's input, turning the y axis over on the
 * way.
 */
#include "desktop/window/input_feed.h"

#include <SDL.h>

#include "engine/scene/input.h"

using namespace Engine;

namespace Desktop {

void FeedInput(const SDL_Event& event, Vector2Int screenSize) {
    // SDL counts y down from the top, the engine up from the bottom: in a window 600 high, 0
    // becomes 599 and 599 becomes 0.
    const auto moveTo = [&](int x, int y) { Input::FeedMouseMove(Vector2(x, screenSize.y - 1 - y)); };
    if (event.type == SDL_MOUSEMOTION) {
        moveTo(event.motion.x, event.motion.y);
    } else if (event.type == SDL_MOUSEWHEEL) {
        Input::FeedMouseScroll({event.wheel.preciseX, event.wheel.preciseY});
    } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        // Moves first, so that the button changes at the position of the click itself.
        moveTo(event.button.x, event.button.y);
        if (event.button.button == SDL_BUTTON_LEFT) Input::FeedMouseButton(MouseButton::Left, down);
        if (event.button.button == SDL_BUTTON_RIGHT) Input::FeedMouseButton(MouseButton::Right, down);
        if (event.button.button == SDL_BUTTON_MIDDLE) Input::FeedMouseButton(MouseButton::Middle, down);
    }
}

}  // namespace Desktop

#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "desktop/drawing/painter.h"
#include "desktop/window/window.h"

namespace Engine {
void PrintTo(Color32 color, std::ostream* out);
}

namespace Testing {

/// Draws frames as the player does, with no display. A test folder that uses it has a setup.cmake with
/// `target_link_libraries(${target} PRIVATE kavel_test_pixels)`.
class Screen {
public:
    /// The frame that was stepped last, at the host's screen size. `SavePng` lets a person look at it.
    Desktop::Screenshot Capture();

private:
    Desktop::Window window_{"Test", {16, 16}, Desktop::Window::Mode::Headless};
    Desktop::Painter painter_;
};

/// Matches a pixel whose red, green and blue are each within `tolerance` of these.
::testing::Matcher<Engine::Color32> IsColor(int red, int green, int blue, int tolerance = 2);

/// How many pixels of an area, in screen coordinates, match.
int CountPixels(const Desktop::Screenshot& shot, const Engine::Rect& area,
                const ::testing::Matcher<Engine::Color32>& matcher);

}  // namespace Testing

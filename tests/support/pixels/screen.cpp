/*
 * Captures the current draw list as a screenshot and counts the pixels in an area of it that match
 * a colour, with colours printed as numbers.
 */
#include "support/pixels/screen.h"

#include "engine/base/application.h"

using namespace Engine;

void Engine::PrintTo(Color32 color, std::ostream* out) {
    *out << Format("({0}, {1}, {2}, {3})", int{color.r}, int{color.g}, int{color.b}, int{color.a});
}

namespace Testing {
namespace {

// Judges by the largest of the three channel differences; alpha is left out.
MATCHER_P4(IsNear, red, green, blue, tolerance,
           Format("is within {3} of ({0}, {1}, {2})", red, green, blue, tolerance)) {
    return std::max({std::abs(arg.r - red), std::abs(arg.g - green), std::abs(arg.b - blue)}) <= tolerance;
}

}  // namespace

Desktop::Screenshot Screen::Capture() { return painter_.Capture(DrawList::Current(), Application::Host().screenSize); }

::testing::Matcher<Color32> IsColor(int red, int green, int blue, int tolerance) {
    return IsNear(red, green, blue, tolerance);
}

// The far edges are exclusive: x 2 and width 3 cover columns 2, 3 and 4, and an area without size
// gives 0.
int CountPixels(const Desktop::Screenshot& shot, const Rect& area, const ::testing::Matcher<Color32>& matcher) {
    int count = 0;
    for (int y = ToInt(area.y); y < ToInt(area.Max().y); ++y) {
        for (int x = ToInt(area.x); x < ToInt(area.Max().x); ++x) count += matcher.Matches(shot.At(x, y));
    }
    return count;
}

}  // namespace Testing

/*
 * Drives the immediate GUI with mouse input and reads back the controls it shows. Each press, move
 * or release takes one frame of 1/60 s, so clicks and drags also move time on by three frames.
 */
#include "support/gui.h"

#include "engine/base/application.h"
#include "engine/scene/frame.h"
#include "engine/scene/input.h"

using namespace Engine;

namespace Testing {
namespace {

void StepWithMouse(Vector2 point, bool down) {
    // The GUI counts y from the top and the input from the bottom: on a screen 1000 high, 10
    // becomes 990.
    Input::FeedMouseMove({point.x, Application::Host().screenSize.y - point.y});
    Input::FeedMouseButton(MouseButton::Left, down);
    Frame::Step(1.0 / 60);
}

}  // namespace

std::vector<std::string> GuiTexts() {
    std::vector<std::string> texts;
    for (const Gui::Control& control : Gui::Shown()) {
        if (!control.text.empty()) texts.push_back(control.text);
    }
    return texts;
}

Gui::Control FindGui(std::string_view text) {
    for (const Gui::Control& control : Gui::Shown()) {
        if (control.text == text) return control;
    }
    throw KeyNotFoundError(Format("The GUI shows no '{0}'", text));
}

void PressGui(std::string_view text) { ClickGui(FindGui(text).rect.Center()); }

void ClickGui(Vector2 point) {
    StepWithMouse(point, true);
    StepWithMouse(point, false);
    StepWithMouse(point, false);  // Shows what the click changed.
}

void DragGui(Vector2 from, Vector2 to) {
    StepWithMouse(from, true);
    StepWithMouse(to, true);
    StepWithMouse(to, false);
}

}  // namespace Testing

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/gui/gui.h"

/// Reads and works the immediate GUI as a person would: by what the latest frame shows, and with the mouse.
namespace Testing {

/// The texts of the buttons and labels, in drawing order.
std::vector<std::string> GuiTexts();
/// The first control with that text; throws when none shows.
Engine::Gui::Control FindGui(std::string_view text);

/// Each of these steps the frames that it takes. Points count from the top left, as the GUI's do.
void PressGui(std::string_view text);
void ClickGui(Engine::Vector2 point);
void DragGui(Engine::Vector2 from, Engine::Vector2 to);

}  // namespace Testing

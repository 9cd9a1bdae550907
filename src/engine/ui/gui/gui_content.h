#pragma once

#include "engine/ui/gui/gui_pass.h"

/// Texts and images inside controls. Internal to the immediate GUI.
namespace Engine {

/// Lines break at line feeds only.
Vector2 MeasureGuiText(std::string_view text, int fontSize);
/// `rect` is the control's, on the screen.
void DrawGuiContent(GuiPass& pass, const Rect& rect, const GuiContent& content, const GuiStyle& style);

}  // namespace Engine

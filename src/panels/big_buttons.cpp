/*
 * Sets the GUI's button font and layout scale for a scope, and draws tinted buttons of one fixed
 * size.
 */
#include "panels/big_buttons.h"

#include <algorithm>

#include "engine/base/application.h"
#include "engine/ui/gui/gui.h"

using namespace Engine;

namespace Panels {
namespace {

constexpr float kScreenWidth = 1080;
constexpr Vector2 kButtonSize{200, 100};

}  // namespace

BigButtons::BigButtons() {
    Gui::Skin().button.fontSize = kFontSize;
    // A width of 720 gives a scale of about 0.67; 1080 and more give 1.
    Gui::SetLayoutScale(std::min(static_cast<float>(Application::Host().screenSize.x) / kScreenWidth, 1.f));
}

BigButtons::~BigButtons() {
    // Fixed values, not the earlier ones, so an inner instance would end the outer one's settings.
    Gui::Skin().button.fontSize = 0;
    Gui::SetLayoutScale(1);
}

bool BigButtons::Draw(std::string_view title, Color tint) {
    Gui::SetTint(tint);
    const bool pressed = Gui::Button(title, kButtonSize);
    Gui::SetTint(Color::White());
    return pressed;
}

}  // namespace Panels

#pragma once

#include <utility>
#include <vector>

#include "engine/ui/controls/button.h"

/// A button that tints every graphic below its target graphic's parent, as they are when it first shows a state. While
/// it is selected each is tinted with the colour that it had then.
class MultiGraphicButton : public Engine::Button {
protected:
    /// Throws `NotSupportedError` for any transition but the tint.
    void ShowState(Engine::ControlState state, bool instant) override;

private:
    /// Each graphic with its first colour.
    std::vector<std::pair<Engine::Ref<Engine::Graphic>, Engine::Color>> graphic_orgin_color_dict;
};

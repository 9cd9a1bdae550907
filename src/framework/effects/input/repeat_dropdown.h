#pragma once

#include "engine/ui/controls/dropdown.h"

/// A drop-down that can also report when the chosen option is picked again. Its items must lie in "Viewport/Content".
class RepeatDropdown : public Engine::Dropdown {
public:
    bool AlwaysCallback = false;

    KAVEL_FIELDS(RepeatDropdown, AlwaysCallback)

    void OnPointerClick(Engine::PointerEvent& event) override;

private:
    void OnSelectItem(Engine::Toggle& item);
};

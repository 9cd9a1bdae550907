/*
 * Rewires the items of the open list on each click so that picking one, even the current option,
 * reaches `OnSelectItem`.
 */
#include "framework/effects/input/repeat_dropdown.h"

#include "engine/ui/controls/toggle.h"

using namespace Engine;

KAVEL_REGISTER(RepeatDropdown)

void RepeatDropdown::OnPointerClick(PointerEvent& event) {
    Dropdown::OnPointerClick(event);
    const Ref<Transform> content = GetTransform().Find("Dropdown List/Viewport/Content");
    if (!content) return;
    for (const Ref<Toggle>& item : content->Owner().GetComponentsInChildren<Toggle>(true)) {
        // Cleared before the toggle is switched off, so that this change does not reach the old
        // handlers.
        item->onValueChanged.Clear();
        item->SetIsOn(false);
        item->onValueChanged.Subscribe(*this, [this, item](bool) { OnSelectItem(*item); });
    }
}

void RepeatDropdown::OnSelectItem(Toggle& item) {
    if (!item.IsOn()) return item.SetIsOn(true);
    // An item at sibling index 3 is option 2; the template itself gives -1 and is ignored.
    const int index = item.GetTransform().SiblingIndex() - 1;  // The first child is the template.
    if (index < 0) return;
    index == Value() && AlwaysCallback ? onValueChanged.Raise(index) : SetValue(index);
    Hide();
}

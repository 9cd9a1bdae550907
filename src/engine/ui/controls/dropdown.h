#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/control.h"
#include "engine/ui/visuals/text.h"

namespace Engine {

class Toggle;

/// A choice among texts. A click opens a list over everything else; choosing, or a click beside it, closes it.
class Dropdown : public Control, public PointerClickHandler {
public:
    /// An inactive child with one `Toggle` somewhere in it, usually "Viewport/Content/Item". The open list is a copy
    /// named "Dropdown List". There that toggle stays first in its parent, switched off, and a copy follows it for each
    /// option, with the option in the first text at or below it.
    Ref<RectTransform> listTemplate;
    Ref<Text> captionText;  ///< Optional; shows the chosen option.
    Event<int> onValueChanged;

    KAVEL_FIELDS(Dropdown, listTemplate, captionText, options_, value_)

    void SetOptions(std::vector<std::string> options);
    /// The index of the chosen option; 0 when there are none.
    int Value() const { return Constrain(value_); }
    /// Raises `onValueChanged` on a change.
    void SetValue(int value);

    bool IsOpen() const { return static_cast<bool>(list_); }
    /// Throws `InvalidOperationError` without a fit template or outside a canvas.
    void Show();
    void Hide();

    void OnPointerClick(PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int Constrain(int value) const { return std::max(std::min(value, static_cast<int>(options_.size()) - 1), 0); }
    void ShowCaption();
    void AddItems(Toggle& itemTemplate);
    void FitList(const RectTransform& content, const Canvas& root);
    void AddBlocker(Canvas& canvas);

    std::vector<std::string> options_;
    int value_ = 0;
    Ref<SceneObject> list_;
    Ref<SceneObject> blocker_;
};

}  // namespace Engine

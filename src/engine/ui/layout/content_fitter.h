#pragma once

#include "engine/ui/layout/layout.h"
#include "engine/ui/ui_component.h"

namespace Engine {

/// Gives its rectangle the size that the text, image or group on the object prefers.
class ContentFitter : public UiComponent, public LayoutController {
public:
    KAVEL_FIELDS(ContentFitter, fitWidth_, fitHeight_)

    void SetFit(bool width, bool height);

    void Arrange(Axis axis) override;
    bool ArrangesChildren() const override { return false; }

protected:
    void OnEnable() override { Layout::MarkDirty(Owner()); }
    void OnFieldsChanged() override { Layout::MarkDirty(Owner()); }
    void OnRectChanged() override { Layout::MarkDirty(Owner()); }

private:
    bool fitWidth_ = false;
    bool fitHeight_ = false;
};

}  // namespace Engine

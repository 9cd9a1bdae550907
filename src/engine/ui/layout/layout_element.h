#pragma once

#include "engine/ui/layout/layout.h"
#include "engine/ui/ui_component.h"

namespace Engine {

/// States the size that its object asks for, over what an image, a text or a group on it would ask. A negative value
/// leaves the say to them.
class LayoutElement : public UiComponent, public LayoutSource {
public:
    KAVEL_FIELDS(LayoutElement, ignoreLayout_, minWidth_, minHeight_, preferredWidth_, preferredHeight_, flexibleWidth_,
                 flexibleHeight_)

    /// Whether the parent's group leaves the object alone.
    bool IgnoreLayout() const { return ignoreLayout_; }
    float PreferredWidth() const { return preferredWidth_; }
    float PreferredHeight() const { return preferredHeight_; }
    void SetIgnoreLayout(bool value) { Set(ignoreLayout_, value); }
    void SetPreferredWidth(float value) { Set(preferredWidth_, value); }
    void SetPreferredHeight(float value) { Set(preferredHeight_, value); }

    LayoutSize Measure(Axis axis) override;
    int LayoutPriority() const override { return 1; }

protected:
    void OnEnable() override { Layout::MarkDirty(Owner()); }
    void OnDisable() override { Layout::MarkDirty(Owner()); }
    void OnFieldsChanged() override { Layout::MarkDirty(Owner()); }

private:
    template <class T>
    void Set(T& field, T value) {
        if (Assign(field, value) && IsActiveAndEnabled()) Layout::MarkDirty(Owner());
    }

    bool ignoreLayout_ = false;
    float minWidth_ = -1, minHeight_ = -1;
    float preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
};

}  // namespace Engine

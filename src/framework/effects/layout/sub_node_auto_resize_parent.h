#pragma once

#include "engine/ui/layout/layout_element.h"

enum class AdjustDirection { Horizontal, Vertical, Both };
KAVEL_ENUM(AdjustDirection, Horizontal, Vertical, Both)

/// Makes a parent as large as its own rectangle with a padding, whenever that changes its size.
class SubNodeAutoResizeParent : public Engine::UiComponent {
public:
    AdjustDirection adjustDirection = AdjustDirection::Horizontal;
    Engine::Ref<Engine::RectTransform> Parent;  ///< Left empty, it becomes the next parent that the object is given.
    Engine::Ref<Engine::LayoutElement> ParentLayoutElement;
    bool ParentUseLayoutElement = false;  ///< The size is only asked for, through `ParentLayoutElement`.
    float PaddingTop = 0, PaddingBottom = 0, PaddingLeft = 0, PaddingRight = 0;

    KAVEL_FIELDS(SubNodeAutoResizeParent, adjustDirection, Parent, ParentLayoutElement, ParentUseLayoutElement,
                 PaddingTop, PaddingBottom, PaddingLeft, PaddingRight)

private:
    void OnEnable() override { m_LastSize = {}; }
    void OnParentChanged() override;
    void Update() override;
    void Resize(Engine::Axis axis, float size) const;

    Engine::Vector2 m_LastSize{0};
};

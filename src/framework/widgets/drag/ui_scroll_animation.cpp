/*
 * Slides a row of children between two ends. m_CurPosX is 0 with the first child in the focus and
 * falls as later ones come up; SetOffset changes it and places every child from it. ReloadData
 * before Start only creates children, which Start then lays out.
 */
#include "framework/widgets/drag/ui_scroll_animation.h"

using namespace Engine;

KAVEL_REGISTER(UIScrollAnimation)

void UIScrollAnimation::Start() {
    m_IsRunStart = true;
    LayOut();
    if (const auto started = startCallback_) started();
}

void UIScrollAnimation::ReloadData(int num) {
    if (CreateChildren("scroll", num) && m_IsRunStart) LayOut();
}

void UIScrollAnimation::LayOut() {
    ResetLayout(AdaptNum);
    SetOffset(0);
}

bool UIScrollAnimation::SetOffset(float offset) {
    // With a length of 1000 and children 100 wide the range is -900 to 0. The min keeps the lower
    // bound from rising above 0 in a short row.
    m_CurPosX = Clamp(m_CurPosX + offset, std::min(m_ItemWidth - m_RoundLength, 0.f), 0.f);
    for (int i = 0; i < ChildCount(); ++i) Place(i, m_CurPosX + m_ItemWidth * static_cast<float>(i));
    return false;
}

void UIScrollAnimation::Place(int index, float x) {
    const Ref<RectTransform> child = m_Children[index];
    if (!child) return;
    const float distance = std::min(std::abs(x), m_RoundLength - std::abs(x));
    const float away = ScaleWidthPercent * Ratio(std::min(distance, m_ItemWidth * ScaleWidthPercent), m_ItemWidth);
    // With a ScaleWidthPercent of 1, a child half a width from the focus has away = 0.5: midway
    // between the scales, and lifted by half of MaxY.
    const float scale = MinScale + (MaxScale - MinScale) * (1 - away);
    child->SetLocalScale({scale, scale, 1});
    child->SetLocalPosition({MiddleX() + x, away * MaxY, child->LocalPosition().z});
    HighlightIfNear(index, distance);
}

float UIScrollAnimation::SetFocus(int index, bool isAnimation) {
    return MoveFocus(-m_ItemWidth * static_cast<float>(index) - m_CurPosX, isAnimation);
}

/*
 * Creates the children of a draggable strip and brings drags to rest on whole items.
 * CreateChildren numbers each set with tag_, by which AddComp turns away parts meant for an older
 * set. ResetLayout works out the item width that DragEnd and HighlightIfNear measure by, so it has
 * to follow a change of children.
 */
#include "framework/widgets/drag/ui_item_drag_animation.h"

using namespace Engine;

namespace {
constexpr float kFocusSpeed = 600;
}

void UIItemDragAnimation::AddComp(int tag, int index, Value comp) {
    if (tag == tag_) comps_[index] = std::move(comp);
}

Value UIItemDragAnimation::GetComp(int index) const {
    const auto found = comps_.find(index);
    return found != comps_.end() ? found->second : Value();
}

bool UIItemDragAnimation::CreateChildren(std::string_view namePrefix, int count) {
    const int tag = ++tag_;
    const CreateCallback fill = m_CreateCallback;
    if (!fill) return false;
    comps_.clear();
    m_Children.clear();
    // The callback may start another set or end this object, and then this loop has to stop.
    for (int i = 0; i < count && tag == tag_ && IsAlive(); ++i) {
        const Ref<SceneObject> child = SceneObject::CreateRect(Format("{0}{1}", namePrefix, i), GetTransform());
        child->SetLayer(Owner().Layer());
        m_Children.push_back(child->GetRectTransform());
        fill(child, i, tag);
    }
    return true;
}

void UIItemDragAnimation::ResetLayout(int across) {
    m_IsScrolling = false;  // A glide that was aimed at the old children would end between two of the new.
    m_CurPosX = 0;
    highlightIndex_ = -1;
    m_ItemWidth = (GetRectTransform().Size().x - 2 * MarginX) / static_cast<float>(std::max(across, 1));
    m_RoundLength = m_ItemWidth * static_cast<float>(ChildCount());
}

// Tells of an item once, when it comes within a quarter of a width, which is 50 for items of 200.
void UIItemDragAnimation::HighlightIfNear(int index, float distance) {
    if (distance > 0.25f * m_ItemWidth || !Assign(highlightIndex_, index)) return;
    if (const auto highlight = highlightCallback_) highlight(index);
}

void UIItemDragAnimation::DragEnd() {
    UIDragAnimationBase::DragEnd();
    // From 130 with a glide of 190 and items of 200, 320 / 200 = 1.6 rounds to 2, so the glide
    // becomes 400 - 130 = 270.
    m_EndPosX = std::nearbyint(Ratio(m_CurPosX + m_EndPosX, m_ItemWidth)) * m_ItemWidth - m_CurPosX;
}

float UIItemDragAnimation::MoveFocus(float move, bool isAnimation) {
    if (!isAnimation) {
        m_IsScrolling = false;
        SetOffset(move);
        return 0;
    }
    // A move of 300 takes 0.5 seconds, and a long one no more than AnimationDuration.
    const float time = Clamp(std::abs(move) / kFocusSpeed, 0.01f, AnimationDuration);
    ScrollTo(move, time);
    return time;
}

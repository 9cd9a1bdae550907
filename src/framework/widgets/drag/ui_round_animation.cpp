/*
 * Turns children round a closed ring that is drawn as two rows. m_CurPosX holds the turn of the
 * ring; SetOffset changes it and has Place derive the position and scale of each child from its
 * way round, after which SortChildren sets the drawing order. ReloadData may come before Start: it
 * then only creates the children, and Start lays them out. During the intro, Update places the
 * children by time instead and holds back the base class's update.
 */
#include "framework/widgets/drag/ui_round_animation.h"

#include <algorithm>
#include <numeric>

#include "framework/core/utils/utility.h"

using namespace Engine;

KAVEL_REGISTER(UIRoundAnimation)

namespace {
constexpr float kIntroSeconds = 0.5f;
}

void UIRoundAnimation::OnCreate() {
    if (!kept_) kept_ = GetTransform().Find("RootSpine");
    UIItemDragAnimation::OnCreate();
}

void UIRoundAnimation::Start() {
    // Set before LayOut, since SetOffset does nothing without it.
    m_IsRunStart = true;
    LayOut();
    if (const auto started = OnStartCallback) started(*this);
}

void UIRoundAnimation::ReloadData(int num, bool runInitAnimation) {
    if (!kept_) kept_ = GetTransform().Find("RootSpine");  // An inactive view has not looked yet.
    // A copy: outside of play, a child is destroyed at once.
    const std::vector<Ref<Transform>> children(GetTransform().Children().begin(), GetTransform().Children().end());
    for (const Ref<Transform>& child : children) {
        if (child && child != kept_) Framework::Utility::DestroyObject(child->Owner());
    }
    if (!CreateChildren("round", num)) return;
    runInitAnimation_ = runInitAnimation;
    if (m_IsRunStart) LayOut();
}

void UIRoundAnimation::LayOut() {
    ResetLayout(TopNum);
    // An empty ring could have length 0, and fmod by 0 gives NaN.
    m_RoundLength = std::max(m_RoundLength, 1.f);
    backBeginX_ = m_ItemWidth * static_cast<float>(std::max(TopNum, 1) - 1);
    introTime_ = 0;
    inIntro_ = runInitAnimation_;
    if (inIntro_) {
        ShowIntro(0);
    } else {
        SetOffset(0);
    }
}

bool UIRoundAnimation::SetOffset(float offset) {
    if (!m_IsRunStart) return false;
    // The turn may be negative, as fmod keeps the sign; Place wraps the sum.
    m_CurPosX = std::fmod(m_CurPosX + offset, m_RoundLength);
    for (int i = 0; i < ChildCount(); ++i) Place(i, m_CurPosX + m_ItemWidth * static_cast<float>(i));
    SortChildren();
    return false;
}

Vector2 UIRoundAnimation::PointAt(float fromLeft) const {
    if (fromLeft > backBeginX_) {
        // The back row runs from right to left, squeezed or stretched to the width of the front
        // row. With a front row of 400 on a ring of 1000, 700 from the left is 300 into the back
        // row, so x = 400 - 300 * 400 / 600 = 200.
        const float x = backBeginX_ - (fromLeft - backBeginX_) * Ratio(backBeginX_, m_RoundLength - backBeginX_);
        return {x, BackCurve.Evaluate(Ratio(x, backBeginX_)) * 240};
    }
    const float x = fromLeft * TopCurveX.Evaluate(Ratio(fromLeft, backBeginX_));
    return {x, TopCurve.Evaluate(Ratio(x, backBeginX_)) * 200 - 100};
}

float UIRoundAnimation::ScaleAt(float distance) const {
    const float full = m_ItemWidth * TopScaleCoe;
    // With a full size up to 100, a ring of 1000 and a MinScale of 0.5, a distance of 300 gives 1
    // - 200 / 400 * 0.5 = 0.75. ScaleCurve then shapes only values below 1.
    const float scale = 1 - (distance < full ? 0 : Ratio(distance - full, m_RoundLength / 2 - full)) * (1 - MinScale);
    return scale < 1 ? ScaleCurve.Evaluate(scale) : scale;
}

void UIRoundAnimation::Place(int index, float x) {
    const Ref<RectTransform> child = m_Children[index];
    if (!child) return;
    // Half a front row is added so that x = 0, the focus, falls in the middle of that row.
    const float fromLeft = Wrap(x + backBeginX_ / 2);
    const float oneWay = std::abs(fromLeft - backBeginX_ / 2);
    const float distance = std::min(oneWay, m_RoundLength - oneWay);
    const float scale = ScaleAt(distance);
    child->SetLocalScale({scale, scale, 1});
    child->SetLocalPosition({PointAt(fromLeft) + Vector2(MiddleX() - backBeginX_ / 2, 0), child->LocalPosition().z});
    HighlightIfNear(index, distance);
    if (const auto placed = UpdateChildCallback) placed(index, distance);
}

// The nearer a child is to the highlighted one, the later it is drawn.
void UIRoundAnimation::SortChildren() {
    const int count = ChildCount();
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [&](int index) {
        const int apart = std::abs(index - GetFocus());
        return std::min(apart, count - apart);
    });
    // With 10 children and a TopNum of 5 this is 6: the six farthest are drawn before the kept
    // child and the four nearest over it. The clamp keeps the insertion inside the list when
    // TopNum is out of proportion.
    const int keptAt = Clamp(count - TopNum + 1, 0, count);
    std::vector<Ref<Transform>> siblings;
    for (const int index : order) siblings.emplace_back(m_Children[index]);
    siblings.insert(siblings.begin() + keptAt, kept_);
    int place = 0;
    for (const Ref<Transform>& sibling : siblings) {
        // Counts only siblings that are set, so a missing or foreign kept child leaves no gap.
        if (sibling && sibling->Parent() == &GetTransform()) sibling->SetSiblingIndex(place++);
    }
}

void UIRoundAnimation::UpdateSpineSiblingIndex(int siblingIndex) {
    if (kept_) kept_->SetSiblingIndex(siblingIndex);
}

void UIRoundAnimation::ShowIntro(float progress) {
    // The point where the others start: for 10 children 100 wide, 450 round the ring.
    const float back = Wrap(static_cast<float>(ChildCount() - 1) * 0.5f * m_ItemWidth);
    for (int i = 0; i < ChildCount(); ++i) {
        Place(i, i == 0 ? 0 : Lerp(back, Wrap(m_ItemWidth * static_cast<float>(i)), progress));
    }
    // Must follow Place, which sets a scale of its own.
    if (ChildCount() > 0 && m_Children[0]) m_Children[0]->SetLocalScale({progress, progress, 1});
    SortChildren();
}

void UIRoundAnimation::Update() {
    if (!inIntro_) {
        UIItemDragAnimation::Update();
        return;
    }
    introTime_ += Time::Delta();
    inIntro_ = introTime_ < kIntroSeconds;
    ShowIntro(std::min(introTime_ / kIntroSeconds, 1.f));
    if (!inIntro_ && m_CurPosX != 0) SetOffset(0);  // The ring was turned meanwhile.
}

void UIRoundAnimation::DragEnd() {
    UIItemDragAnimation::DragEnd();
    // The intro ignores m_CurPosX, so cutting it short needs a full placement at the present turn.
    if (std::exchange(inIntro_, false)) SetOffset(0);
}

float UIRoundAnimation::SetFocus(int index, bool isAnimation) {
    targetFocus_ = index;
    // On a ring of 1000 with no turn, a child at 700 is past the half, so the ring moves by +300
    // rather than -700.
    const float ahead = Wrap(m_ItemWidth * static_cast<float>(index) + m_CurPosX);
    return MoveFocus(ahead <= m_RoundLength / 2 ? -ahead : m_RoundLength - ahead, isAnimation);
}

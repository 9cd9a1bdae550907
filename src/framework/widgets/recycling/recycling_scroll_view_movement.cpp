// Bounds, moving to an item, and the enter fades.

#include <algorithm>

#include "engine/animation/tweens/object_tweens.h"
#include "engine/base/console.h"
#include "engine/ui/canvas/rect_mapping.h"
#include "framework/core/utils/utility.h"
#include "framework/widgets/recycling/recycling_scroll_view.h"

using namespace Engine;

namespace {

constexpr float kFadeStagger = 0.03f;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

Scroller::Settings RecyclingScrollView::GetSettings() const {
    return {.content = m_Content,
            .viewport = m_Viewport,
            .horizontal = m_Horizontal,
            .vertical = m_Vertical,
            .movementType = m_MovementType,
            .elasticity = m_Elasticity,
            .inertia = m_Inertia,
            .decelerationRate = m_DecelerationRate,
            .scrollSensitivity = m_ScrollSensitivity,
            .bars = {Bar{m_HorizontalScrollbar, m_HorizontalScrollbarVisibility, m_HorizontalScrollbarSpacing},
                     Bar{m_VerticalScrollbar, m_VerticalScrollbarVisibility, m_VerticalScrollbarSpacing}},
            .rubberScale = rubberScale};
}

// The flexible width applies to the horizontal axis alone; the vertical one always reports -1.
LayoutSize RecyclingScrollView::Measure(Axis axis) {
    return {.flexible = axis == Axis::Horizontal ? flexibleWidth : -1};
}

Vector2 RecyclingScrollView::GetVector(float value) const {
    return axis_ == Axis::Horizontal ? Vector2(value, 0) : Vector2(0, value);
}

// A positive distance moves the content left or up, which brings later items into view.
Vector2 RecyclingScrollView::Onward(float distance) const {
    return GetVector(axis_ == Axis::Horizontal ? -distance : distance);
}

// Vertical positions are negated, so that start and end grow in the order of the items on either
// axis. A rect from y -300 up to y -100 gives start 100 and end 300.
RecyclingScrollView::Span RecyclingScrollView::SpanOf(const Rect& bounds) const {
    return axis_ == Axis::Horizontal ? Span{bounds.x, bounds.Max().x} : Span{-bounds.Max().y, -bounds.y};
}

// `before` is added at the start of the span and `after` at its end. On the vertical axis the
// start is the top edge, so only `after` lowers y: y -300 and height 200, with 10 before and 20
// after, become y -320 and height 230. Negative amounts shrink the rect.
Rect RecyclingScrollView::Extend(Rect bounds, float before, float after) const {
    if (axis_ == Axis::Horizontal) return {bounds.x - before, bounds.y, bounds.width + before + after, bounds.height};
    return {bounds.x, bounds.y - after, bounds.width, bounds.height + before + after};
}

Rect RecyclingScrollView::MeasureContent() const {
    Rect bounds = m_Content->GetRect();
    if (const int count = m_Content->ChildCount(); count > 0) {
        const auto spanOf = [&](int child) {
            return SpanOf(BoundsIn(*m_Content->Child(child).Owner().GetRectTransform(), *m_Content));
        };
        const auto group = m_Content->GetComponent<LayoutGroup>();
        const Padding padding = group ? group->GetPadding() : Padding{};
        const bool across = axis_ == Axis::Horizontal;
        const Span own = SpanOf(bounds);
        // This sets both ends to the outer children plus padding, whatever size the content itself
        // has. With its own start at 0, the first child at 30 and a padding of 10, the first
        // amount is -20 and the start moves to 20.
        bounds = Extend(bounds, own.start - spanOf(0).start + (across ? padding.left : padding.top),
                        spanOf(count - 1).end - own.end + (across ? padding.right : padding.bottom));
    }
    // The size is mapped by itself, so that it stays exact however far the content has jumped.
    const Matrix4 toView = RelativeMatrix(*m_Content, Viewport());
    const Vector3 corner = TransformPoint(toView, {bounds.Min(), 0});
    const Vector3 size = TransformVector(toView, {bounds.Size(), 0});
    return {corner.x, corner.y, size.x, size.y};
}

float RecyclingScrollView::LineSize() const {
    if (end_ <= start_) return 0;
    const auto group = m_Content->GetComponent<LayoutGroup>();
    const float length = GetDimension(MeasureContent().Size()) - (group ? group->GetPadding().Total(axis_) : 0);
    // There is one gap fewer than there are lines, so one spacing is added before dividing. Five
    // lines of 100 with gaps of 10 measure 540, and 550 / 5 gives 110 for a line with its gap.
    return (length + contentSpacing()) / static_cast<float>(CurrentLines());
}

std::optional<Rect> RecyclingScrollView::WholeBounds(const Rect& contentBounds) const {
    if (Count <= 0 || end_ <= start_) return std::nullopt;
    const int after = std::max(TotalLines() - StartLine() - CurrentLines(), 0);
    const float lineSize = LineSize();
    return Extend(contentBounds, lineSize * static_cast<float>(StartLine()), lineSize * static_cast<float>(after));
}

// The end of the cells is no edge while more items follow. The reach is more than a frame's move, and little enough
// for the other side to stay exact.
Rect RecyclingScrollView::Limits(const Rect& contentBounds) const {
    constexpr float kReach = 3000;
    if (end_ <= start_) return contentBounds;
    if (IsEndless()) return Extend(contentBounds, kReach, kReach);
    const float lineSize = LineSize();
    // With lines of 110, ten missing lines give 1100 of room, while forty would give 4400 and are
    // held to 3000.
    const auto room = [&](int lines) { return Clamp(lineSize * static_cast<float>(lines), 0.f, kReach); };
    return Extend(contentBounds, room(start_ / Lines().cells), room(LinesOf(Count - end_)));
}

// Repeats until UpdateCells reports no change. The layout is rebuilt first in each round, because
// MeasureContent reads the rectangles of cells that the previous round may have added or removed.
void RecyclingScrollView::OnContentMoved() {
    constexpr int kMaxRounds = 4;  // A second one is needed after a jump, or when a line was only completed.
    for (int round = 0; round < kMaxRounds && CanMakeCells(); ++round) {
        Layout::RebuildDirty();
        if (!UpdateCells(Viewport().GetRect(), MeasureContent())) return;
    }
}

void RecyclingScrollView::OnScroll(PointerEvent& event) {
    if (IsActiveAndEnabled()) PlayAnimation = false;
    Scroller::OnScroll(event);
}

void RecyclingScrollView::OnBeginDrag(PointerEvent& event) {
    Scroller::OnBeginDrag(event);
    // The base class goes first here, since only then does IsDragging tell whether it accepted the
    // drag.
    if (IsDragging()) PlayAnimation = false;
}

void RecyclingScrollView::OnDrag(PointerEvent& event) {
    if (IsDragging()) PlayAnimation = false;
    Scroller::OnDrag(event);
}

void RecyclingScrollView::OnEndDrag(PointerEvent& event) {
    // A copy is called, so a handler that replaces or clears mOnEndDrag does not destroy the
    // function it is running in.
    if (IsOfDrag(event) && mOnEndDrag) Guarded(std::function(mOnEndDrag));
    Scroller::OnEndDrag(event);
}

void RecyclingScrollView::SrollToCell(int index, float speed) {
    if (!IsEndless() && (index < 0 || index >= Count)) {
        Console::Warning(Format("invalid index {0}", index));
    } else if (!(speed > 0)) {
        Console::Warning(Format("invalid speed {0}", speed));
    } else {
        // Two moves at once would pull the content to different places. This ends every other
        // routine of the component as well.
        StopAllRoutines();
        StartRoutine(ScrollToCellRoutine(index, speed));
    }
}

Routine RecyclingScrollView::ScrollToCellRoutine(int index, float speed) {
    do {
        co_yield Wait::Frame();
    } while (IsDragging() || !StepToward(index, speed * Time::Delta()));
    StopMovement();
}

// Moves the content by at most `reach` and returns true when the item is in place, or when there
// is no way to get to it.
bool RecyclingScrollView::StepToward(int index, float reach) {
    if (!CanMakeCells() || end_ <= start_ || (!IsEndless() && index >= Count)) return true;
    StopMovement();
    Layout::RebuildDirty();
    const Span view = SpanOf(Viewport().GetRect());
    const Span cells = SpanOf(MeasureContent());

    float distance = 0;
    const bool shown = index >= start_ && index < end_;
    if (shown) {
        const Span cell = SpanOf(BoundsIn(*CellAt(index - start_)->RectTrans, Viewport()));
        // The cell is lined up with the start of the view, or with its end when the direction is
        // reversed.
        distance = reverseDirection ? cell.end - view.end : cell.start - view.start;
    } else {
        // Only until it is about to be in sight: however high the speed, it is not passed.
        const auto linesTo = [&](int edge) {
            return std::ceil(std::abs(static_cast<float>(index) - static_cast<float>(edge)) /
                             static_cast<float>(Lines().cells));
        };
        // Say cells 10 to 19 exist, one to a line of 110, and the target is 25. It lies 6 lines
        // past cell 19, so the distance is what remains to the end of the cells plus 660.
        distance = index < start_ ? cells.start - view.start - LineSize() * linesTo(start_)
                                  : cells.end - view.end + LineSize() * linesTo(end_ - 1);
    }

    const bool atStart = !IsEndless() && start_ < Lines().cells;
    const bool atEnd = !IsEndless() && end_ >= Count;
    if (atStart && index < start_) return true;  // A grid that was refilled in mid-line never gets there.
    // Stops the last cells at the end of the view: if 120 is left beyond it, a distance of 500
    // becomes 120. The inner maximum keeps content shorter than the view from being pushed back.
    if (atEnd) distance = std::min(distance, std::max(cells.end - view.end, 0.f));
    if (atStart) distance = std::max(distance, std::min(cells.start - view.start, 0.f));

    ShiftContent(Onward(Clamp(distance, -reach, reach)));
    OnContentMoved();
    // The limited distance is compared, so a move to one of the last items ends when the content
    // does, even if the cell cannot reach the view's start. An item that this step has only just
    // brought in needs a further step.
    return shown && std::abs(distance) <= reach;
}

Tween RecyclingScrollView::TweenHorizontalNormalizedPosition(float endValue, float duration, bool snapping) {
    return TweenPosition(Axis::Horizontal, endValue, duration, snapping);
}

Tween RecyclingScrollView::TweenVerticalNormalizedPosition(float endValue, float duration, bool snapping) {
    return TweenPosition(Axis::Vertical, endValue, duration, snapping);
}

Tween RecyclingScrollView::TweenPosition(Axis axis, float endValue, float duration, bool snapping) {
    // The axis is used as an index into the vector, so Horizontal must be 0 and Vertical 1.
    const auto get = [this, axis] { return NormalizedPosition()[static_cast<int>(axis)]; };
    const auto set = [this, axis](float value) { SetNormalizedPosition(axis, value); };
    return Tweens::Value(get, set, endValue, duration).SetSnapping(snapping).SetTarget(*this);
}

std::vector<Ref<CanvasGroup>> RecyclingScrollView::CellGroups() const {
    std::vector<Ref<CanvasGroup>> groups;
    // Without a content object the loop does not run and the list is empty.
    for (int child = 0; m_Content && child < m_Content->ChildCount(); ++child) {
        groups.push_back(
            Framework::SceneObjectExtension::GetOrAddComponent<CanvasGroup>(m_Content->Child(child).Owner()));
    }
    return groups;
}

// Ends the earlier fades and starts one for each present cell. A cell that had no fade keeps its
// alpha here; HideContentCell is what makes it invisible beforehand.
void RecyclingScrollView::PlayItemTween() {
    for (const auto& [group, tween] : std::exchange(fades_, {})) {
        tween.Kill();
        // One that has scrolled out gets no new fade, and must not come back from its pool unseen.
        if (group) group->alpha = group->GetTransform().Parent() == m_Content ? 0 : 1;
    }
    for (const Ref<CanvasGroup>& group : CellGroups()) {
        // The list grows with each pass, so the first cell starts at once and the third waits 0.06
        // s.
        const Sequence fade = Tweens::NewSequence()
                                  .AppendInterval(kFadeStagger * static_cast<float>(fades_.size()))
                                  .Append(Tweens::Fade(*group, 1, kFadeSeconds));
        fades_.push_back({group, fade.SetTarget(*group)});
    }
}

void RecyclingScrollView::HideContentCell() {
    for (const Ref<CanvasGroup>& group : CellGroups()) {
        // The fade has to end first, or it would raise the alpha again on its next update.
        Tweens::Kill(*group);
        group->alpha = 0;
    }
}

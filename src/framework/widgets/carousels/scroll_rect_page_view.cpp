/*
 * Makes its children an endless strip that follows drags and glides from page to page. Update
 * drives it: it takes one step of a running glide, carries cells from one end to the other to
 * cover the view, starts automatic glides, and last reads the page number back from where header_
 * stands. Drags move the cells directly and leave a glide behind on release. The children's
 * sibling order has to match their order along the axis, as the search for the nearest cell and
 * for the ends relies on it.
 */
#include "framework/widgets/carousels/scroll_rect_page_view.h"

#include <limits>

#include "engine/base/application.h"
#include "engine/ui/canvas/rect_mapping.h"
#include "framework/widgets/carousels/wrap.h"

using namespace Engine;

KAVEL_REGISTER(ScrollRectPageView)

namespace {

Vector2 PositionOf(const Transform& cell) { return Vector2(cell.LocalPosition()); }

void Put(Transform& cell, Vector2 position) { cell.SetLocalPosition({position, 0}); }

}  // namespace

Vector2 ScrollRectPageView::Along(Vector2 vector) const {
    vector[1 - Lane()] = 0;
    return vector;
}

void ScrollRectPageView::Start() {
    // The reference stays with this page when the children are reordered, so its position tells
    // which page is at the origin.
    if (CellCount() > 0) header_ = GetTransform().Child(0);
}

void ScrollRectPageView::OnEnable() {
    indexChanged_ = mOnIndexChange.Subscribe([this](int index) { OnChangeIndex(index); });
    resizeChildren();
}

void ScrollRectPageView::OnDisable() {
    indexChanged_.Unsubscribe();
    dragging_ = false;
}

void ScrollRectPageView::resizeChildren() {
    for (int i = 0; i < CellCount(); ++i) {
        Transform& cell = GetTransform().Child(i);
        if (const auto rect = cell.Owner().GetRectTransform()) rect->SetSizeDelta(mCellSize);
        Put(cell, Pitch() * static_cast<float>(i));
    }
    // The glide's starting point was measured before the cells were put back, so going on with it
    // would end off a page.
    glide_.reset();
}

void ScrollRectPageView::AddChild(Ref<RectTransform> t) {
    if (!t) return;
    t->SetParent(GetTransform(), false);
    t->SetAsLastSibling();
    if (CellCount() > 1) {
        // The new cell is already a child, so the one before it is at the count less 2.
        Put(*t, PositionOf(GetTransform().Child(CellCount() - 2)) + Pitch());
    } else {
        Put(*t, {});
        header_ = t;
    }
}

bool ScrollRectPageView::ContentIsLongerThanRect() {
    // The last page has no spacing after it: three pages of 100 with 10 between make 330 - 10 =
    // 320. The answer is also kept for DragPoint, which refuses drags by it.
    const Vector2 length = Pitch() * static_cast<float>(CellCount()) - mSpacing;
    contentCheckCache_ = GetRectTransform().Size()[Lane()] < length[Lane()];
    return contentCheckCache_;
}

int ScrollRectPageView::GetBoundaryState() {
    if (CellCount() == 0) return 0;
    const RectTransform& view = GetRectTransform();
    const auto bounds = [&](int cell) { return BoundsIn(*view.Child(cell).Owner().GetRectTransform(), view); };
    if (bounds(0).Min()[Lane()] >= view.GetRect().Min()[Lane()]) return -1;
    return bounds(CellCount() - 1).Max()[Lane()] < view.GetRect().Max()[Lane()] ? 1 : 0;
}

void ScrollRectPageView::LoopCell(int dir) {
    if (dir == 0 || CellCount() == 0) return;
    // Both ends are looked up before the reordering, since afterwards the same child numbers would
    // name other cells.
    Transform& first = GetTransform().Child(0);
    Transform& last = GetTransform().Child(CellCount() - 1);
    if (dir > 0) {
        first.SetAsLastSibling();
        Put(first, PositionOf(last) + Pitch());
    } else {
        last.SetAsFirstSibling();
        Put(last, PositionOf(first) - Pitch());
    }
}

Vector2 ScrollRectPageView::CalcCorrectDeltaPos() {
    Vector2 nearest{0};
    float least = std::numeric_limits<float>::max();
    for (const Transform* cell : GetTransform().Children()) {
        const Vector2 position = PositionOf(*cell);
        const float distance = std::abs(position.x) + std::abs(position.y);
        // Along an ordered strip the distance falls and then rises, so the first rise ends the
        // search: -60, 40, 140 gives 40.
        if (distance > least) break;
        least = distance;
        nearest = position;
    }
    return nearest;
}

void ScrollRectPageView::MoveCells(Vector2 delta) {
    for (Transform* cell : GetTransform().Children()) cell->SetLocalPosition(cell->LocalPosition() + Vector3(delta, 0));
}

void ScrollRectPageView::TweenToCorrect(Vector2 delta) { MoveCells(delta); }

void ScrollRectPageView::MoveToIndex(int ind) {
    if (glide_ || ind == index_) return;
    // With pages 100 apart and page 1 at the origin, going to 3 starts from 200, which the glide
    // brings to 0. A target past either end works too, because the strip is endless and
    // UpdateIndex wraps the number.
    glide_ = Glide{CalcCorrectDeltaPos() + Pitch() * (static_cast<float>(ind) - static_cast<float>(index_))};
}

std::optional<Vector2> ScrollRectPageView::DragPoint(const PointerEvent& event) const {
    if (!mDrag || !contentCheckCache_ || event.button != MouseButton::Left || !IsActiveAndEnabled())
        return std::nullopt;
    return ScreenToLocalPoint(GetTransform(), event.position, event.pressCamera);
}

void ScrollRectPageView::OnBeginDrag(PointerEvent& event) {
    if (const auto point = DragPoint(event)) {
        dragging_ = true;
        prePos_ = *point;
    }
}

void ScrollRectPageView::OnDrag(PointerEvent& event) {
    const auto point = DragPoint(event);
    if (!point || !dragging_) return;
    glide_.reset();
    MoveCells(Along(*point - prePos_));
    prePos_ = *point;
}

void ScrollRectPageView::OnEndDrag(PointerEvent& event) {
    // This doesn't ask DragPoint, so the drag also ends when mDrag was switched off meanwhile, and
    // dragging_ can't stay set and hold up the glides.
    if (event.button == MouseButton::Left && std::exchange(dragging_, false)) glide_ = Glide{CalcCorrectDeltaPos()};
}

void ScrollRectPageView::Update() {
    if (!header_ && CellCount() > 0) header_ = GetTransform().Child(0);
    if (!header_ || CellCount() == 0 || !ContentIsLongerThanRect()) return;

    if (glide_ && EnsureListCanAdjust()) {
        // Testing this before the division means that a step number of 0 just ends the glide.
        // Steps are frames, not time: 300 units in 150 steps move by 2 a frame.
        if (glide_->step >= mTweenStepNum) {
            glide_.reset();
            return;
        }
        ++glide_->step;
        TweenToCorrect(-glide_->from / static_cast<float>(mTweenStepNum));
    }
    // After the move, and as often as it takes, so that no gap is ever drawn.
    for (int i = 0, side = GetBoundaryState(); Application::IsPlaying() && side != 0 && i < CellCount(); ++i) {
        LoopCell(side);
        // Goes on only while the same end wants a cell. Otherwise a strip hardly longer than the
        // view could pass one cell to and fro within a frame.
        if (GetBoundaryState() != side) break;
    }
    if (mAutoLoop && !glide_ && EnsureListCanAdjust()) {
        // Time adds up only between glides and drags; a drag pauses the count and doesn't restart
        // it.
        currTimeDelta_ += Time::Delta();
        if (currTimeDelta_ > mLoopSpaceTime) {
            currTimeDelta_ = 0;
            MoveToIndex(index_ + static_cast<int>(mLoopDirType));
        }
    }
    UpdateIndex();
}

void ScrollRectPageView::UpdateIndex() {
    // A page counts once it is within a unit of its place, as a glide never ends quite exactly.
    const float pitch = std::max(Pitch()[Lane()] - 1, 1.f);
    // At a pitch of 100, header_ at -199.5 gives -199.5 / 99, about -2, hence page 2. Once header_
    // has been carried to the far end of three pages and stands at 200, the 2 is negated and wraps
    // to page 1.
    const int ahead = ToInt(PositionOf(*header_)[Lane()] / pitch);
    if (Assign(index_, WrapAround(-std::int64_t{ahead}, CellCount()))) mOnIndexChange.Raise(index_);
}

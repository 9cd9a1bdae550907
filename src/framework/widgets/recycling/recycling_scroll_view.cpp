// The cells: making, releasing and refilling them.

#include "framework/widgets/recycling/recycling_scroll_view.h"

#include <algorithm>

#include "engine/base/application.h"
#include "engine/base/console.h"
#include "engine/ui/layout/linear_layout.h"
#include "framework/core/logs/log.h"

using namespace Engine;

KAVEL_REGISTER(RecyclingHorizontalScrollView)
KAVEL_REGISTER(RecyclingVerticalScrollView)

void RecyclingScrollView::OnCreate() {
    Scroller::OnCreate();
    const auto grid = m_Content ? m_Content->GetComponent<GridLayout>() : nullptr;
    const auto fitting = axis_ == Axis::Horizontal ? GridConstraint::FixedRowCount : GridConstraint::FixedColumnCount;
    // A mismatch is only reported; the view goes on with the grid as it is.
    if (grid && grid->Constraint() != fitting) {
        Console::Error(
            Format("The grid constraint {0} is not supported: '{1}' needs {2}", grid->Constraint(), Name(), fitting));
    }
}

// Measured on the first call and then kept, so later changes to the spacing or the constraint
// count go unnoticed. Content with neither kind of layout counts as one cell a line without
// spacing.
const RecyclingScrollView::LineLayout& RecyclingScrollView::Lines() const {
    if (lines_) return *lines_;
    LineLayout lines{.grid = m_Content->GetComponent<GridLayout>()};
    if (lines.grid) {
        if (lines.grid->Constraint() == GridConstraint::Flexible) Console::Warning("Flexible grids are not supported");
        lines.spacing = std::abs(GetDimension(lines.grid->Spacing()));
        lines.cells = lines.grid->ConstraintCount();
    } else if (const auto linear = m_Content->GetComponent<LinearLayout>()) {
        lines.spacing = linear->Spacing();
    }
    return lines_.emplace(lines);
}

// Rounds up, so a line that is not full counts: 7 items at 3 a line make 3 lines.
int RecyclingScrollView::LinesOf(int items) const { return CeilToInt(static_cast<double>(items) / Lines().cells); }

// In a grid the cell's own size is ignored. Each line includes one spacing: a cell of 100 with a
// spacing of 10 counts as 110.
float RecyclingScrollView::GetSize(const LoopScrollCell& cell) const {
    const Ref<GridLayout> grid = Lines().grid;
    return contentSpacing() + GetDimension(grid ? grid->CellSize() : Vector2(cell.Width(), cell.Height()));
}

Vector2 RecyclingScrollView::GetDafaultCellSize() {
    if (defaultCellSize_ != Vector2(0)) return defaultCellSize_;
    if (const Ref<GridLayout> grid = Lines().grid) {
        defaultCellSize_ = grid->CellSize();
    } else if (const auto linear = m_Content->GetComponent<LinearLayout>()) {
        const Padding& padding = linear->GetPadding();
        defaultCellSize_ = Viewport().Size() - Vector2(padding.Total(Axis::Horizontal), padding.Total(Axis::Vertical));
        // Across the axis the cell fills the viewport less the padding; along it, it gets 100. A
        // vertical view 400 wide with 10 of padding on each side gives 380 by 100. The result is
        // kept, so a later resize doesn't change it.
        defaultCellSize_[static_cast<int>(axis_)] = 100;
    }
    return defaultCellSize_;
}

Ref<LoopScrollCell> RecyclingScrollView::CellAt(int child) const {
    return m_Content->Child(child).GetComponent<LoopScrollCell>();
}

bool RecyclingScrollView::CanMakeCells() const {
    return Application::IsPlaying() && m_Content &&
           (CellLoadType == LoopScrollCellLoadType::Static || cellTypeProvider_);
}

bool RecyclingScrollView::CanRefill() const { return CanMakeCells() && cellProvider_; }

void RecyclingScrollView::Provide(Ref<LoopScrollCell> cell, int index) {
    try {
        // Calls a copy, since the provider may set another one while it runs.
        if (const LoopScrollCellProvider provider = cellProvider_) provider(cell, index);
    } catch (const std::exception& error) {
        Framework::Log::System().E("{0}", error);
    }
}

// Takes a pooled cell or makes one, lets the provider fill it, and only then puts it under the
// content. In an endless list `index` may be negative.
Ref<LoopScrollCell> RecyclingScrollView::InstantiateNextCell(int index) {
    const bool isStatic = CellLoadType == LoopScrollCellLoadType::Static;
    Ref<LoopScrollCell> cell = pools_.Take(isStatic ? nullptr : cellTypeProvider_(index));
    if (!cell && isStatic) {
        cell = LoopScrollStaticCell::Create(CellSource, index);
    } else if (!cell) {
        cell = LoopScrollDynamicCell::Create(index);
        cell->Root->SetLayer(m_Content->Owner().Layer());
        // Only new cells get the default size. A pooled one keeps that of its last use unless the
        // provider changes it.
        cell->SetWidth(GetDafaultCellSize().x);
        cell->SetHeight(GetDafaultCellSize().y);
    }
    Provide(cell, index);
    if (!m_Content) Destroy(cell ? cell->Root : nullptr);  // The provider has closed the screen.
    cell->RectTrans->SetParent(*m_Content, false);
    cell->RectTrans->SetLocalScale(Vector3(1));
    cell->RectTrans->SetLocalPosition(Vector3(1));
    cell->Root->SetActive(true);
    return cell;
}

float RecyclingScrollView::ReleaseCell(int child) {
    const Ref<LoopScrollCell> cell = CellAt(child);
    if (!cell) {  // A placeholder of the template, or the cell source itself.
        m_Content->Child(child).SetParent(PoolRoot(), false);
        return 0;
    }
    // Measured before `Release`, which runs game logic that may resize or destroy the cell; hence
    // also the second check below.
    const float size = GetSize(*cell);
    if (cell->LoadType() == LoopScrollCellLoadType::Dynamic) Guarded([&] { cell->Release(); });
    if (cell) pools_.Put(*cell, Viewport());
    return size;
}

void RecyclingScrollView::ReleaseCellsFrom(int firstChild) {
    // Backwards, because each release takes a child out of the content and would shift the indices
    // after it.
    for (int child = m_Content->ChildCount() - 1; child >= firstChild; --child) ReleaseCell(child);
}

float RecyclingScrollView::NewCellAtEnd() {
    if (!IsEndless() && end_ >= Count) return 0;
    // Completes a line that is not full before starting another: with 3 a line and 4 children,
    // `begun` is 1 and two cells are added.
    const int begun = m_Content->ChildCount() % Lines().cells;
    float size = 0;
    for (int i = begun; i < Lines().cells && (IsEndless() || end_ < Count); ++i) {
        size = std::max(size, GetSize(*InstantiateNextCell(end_)));
        ++end_;
    }
    // One and a half lines of slack keep `UpdateCells` from releasing a line that it has just
    // added.
    threshold_ = 1.5f * size;
    // With the pivot at the far end, a new line pushes the others back, and the shift makes up for
    // it. Completing a line adds no length, so it needs none.
    if (reverseDirection && begun == 0) ShiftContent(Onward(-size));
    return size;
}

float RecyclingScrollView::NewCellAtStart() {
    if (!IsEndless() && start_ < Lines().cells) return 0;
    float size = 0;
    for (int i = 0; i < Lines().cells; ++i) {
        const Ref<LoopScrollCell> cell = InstantiateNextCell(start_ - 1);
        --start_;
        // Items are made in falling order and each goes to the front: with 3 a line and `start_`
        // at 6, they are 5, 4 and 3, and end up in rising order.
        cell->RectTrans->SetAsFirstSibling();
        size = std::max(size, GetSize(*cell));
    }
    threshold_ = 1.5f * size;
    if (!reverseDirection) ShiftContent(Onward(size));
    return size;
}

// While the content is pulled past one end, the cells at the other stay: they are about to come back.
float RecyclingScrollView::DeleteCellAtEnd() {
    if (m_Content->ChildCount() == 0 || (IsMoving() && !IsEndless() && start_ < Lines().cells)) return 0;
    float size = 0;
    do {
        size = std::max(size, ReleaseCell(m_Content->ChildCount() - 1));
        --end_;
    } while (m_Content->ChildCount() % Lines().cells != 0);
    // Runs at least once, then down to a whole line: with 3 a line, 7 children lose one and 6 lose
    // three.
    if (reverseDirection) ShiftContent(Onward(size));
    return size;
}

float RecyclingScrollView::DeleteCellAtStart() {
    if (m_Content->ChildCount() == 0 || (IsMoving() && !IsEndless() && end_ >= Count - 1)) return 0;
    float size = 0;
    for (int i = 0; i < Lines().cells && m_Content->ChildCount() > 0; ++i) {
        size = std::max(size, ReleaseCell(0));
        ++start_;
    }
    if (!reverseDirection) ShiftContent(Onward(-size));
    return size;
}

bool RecyclingScrollView::UpdateCells(const Rect& viewBounds, const Rect& contentBounds) {
    const Span view = SpanOf(viewBounds);
    const Span cells = SpanOf(contentBounds);
    if (SkipFarLines(view, cells)) return true;

    bool changed = false;
    // Repeats a step until the sizes it returns add up to the excess: 120 with lines of 50 takes
    // three. A size of 0 means that the step can do nothing more, and ends the loop.
    const auto workOff = [&](float excess, float (RecyclingScrollView::*step)()) {
        while (excess > 0) {
            const float size = (this->*step)();
            if (!(size > 0)) return;
            excess -= size;
            changed = true;
        }
    };
    workOff(view.end - cells.end, &RecyclingScrollView::NewCellAtEnd);
    workOff(cells.start - view.start, &RecyclingScrollView::NewCellAtStart);
    // Adding comes first, so `threshold_` already reflects the newest line here.
    workOff(cells.end - threshold_ - view.end, &RecyclingScrollView::DeleteCellAtEnd);
    workOff(view.start - threshold_ - cells.start, &RecyclingScrollView::DeleteCellAtStart);
    return changed;
}

// After a long jump, as with a scrollbar, the lines in between get no cells: they count as being of the mean size.
bool RecyclingScrollView::SkipFarLines(Span view, Span cells) {
    const float lineSize = LineSize();
    // Negative while the view and the cells overlap. Only a gap of at least two view lengths is
    // skipped.
    const float gap = std::max(view.start - cells.end, cells.start - view.end);
    if (!(lineSize > 0) || gap < 2 * (view.end - view.start)) return false;

    const int perLine = Lines().cells;
    int lines = FloorToInt((static_cast<double>(view.start) - cells.start) / lineSize);
    if (IsEndless()) {
        lines = Clamp(lines, -100'000, 100'000);
    } else {
        // Back by no more than the whole lines before `start_`, and onward only so far that as
        // many lines as now still follow: with 1 a line, `start_` 10, 8 cells and a `Count` of
        // 100, by at most 82.
        lines = Clamp(lines, -(start_ / perLine), std::max(LinesOf(Count - start_) - CurrentLines(), 0));
    }
    if (lines == 0) return false;

    // Taken before `start_` and `end_` change, since `CurrentLines` depends on them.
    const float length = lineSize * static_cast<float>(CurrentLines());
    ReleaseCellsFrom(0);
    start_ = end_ = start_ + lines * perLine;
    ShiftContent(Onward(-lineSize * static_cast<float>(lines)) + Onward(reverseDirection ? length : 0));
    NewCellAtEnd();
    return true;
}

RecyclingScrollView::Filled RecyclingScrollView::FillView(std::int64_t from, bool backwards,
                                                          std::string_view unevenLine) {
    StopMovement();
    // The 64 bits let the callers subtract any offset from `Count` without overflow before the
    // clamp.
    start_ = end_ = static_cast<int>(IsEndless() ? from : Clamp<std::int64_t>(from, 0, Count));
    if (!IsEndless() && start_ % Lines().cells != 0) {
        Console::Warning(Format("Grid will become strange since we can't fill cells in the {0} line", unevenLine));
    }
    ReleaseCellsFrom(0);
    Layout::RebuildDirty();  // The viewport may be part of a layout.

    Filled filled;
    const auto add = [&](float size) {
        if (size > 0) filled = {filled.size + size, size};
        return size > 0;
    };
    // Lines are added whole at the start, so a last line that is not full goes in first.
    if (const int over = start_ % Lines().cells; backwards && over != 0 && start_ == Count) {
        start_ = end_ = start_ - over;
        add(NewCellAtEnd());
    }
    while (filled.size < GetDimension(Viewport().Size()) && add(backwards ? NewCellAtStart() : NewCellAtEnd())) {
    }
    return filled;
}

// Replaces the position along the scrolling axis and keeps the other coordinate.
void RecyclingScrollView::PlaceContent(float onward) {
    const Vector2 position = m_Content->AnchoredPosition();
    m_Content->SetAnchoredPosition(position - GetVector(GetDimension(position)) + Onward(onward));
}

void RecyclingScrollView::RefillCells(int offset, bool fillViewRect) {
    if (!CanRefill()) return;
    const Filled filled = FillView(reverseDirection ? std::int64_t{Count} - offset : offset, reverseDirection, "first");
    const float spare = GetDimension(Viewport().Size()) - filled.size;
    if (fillViewRect && spare > 0 && filled.lastLine > 0) {
        // Goes back by the whole lines that fit into the spare room: at 1 a line, offset 8, 250 to
        // spare and lines of 100 give 6. The second call passes false, so this happens once.
        const int earlier = ToInt(std::max(offset - std::trunc(double{spare} / filled.lastLine) * Lines().cells, 0.0));
        if (earlier != offset) RefillCells(earlier, false);
    }
    PlaceContent(0);
}

void RecyclingScrollView::RefillCellsFromEnd(int offset) {
    if (!CanRefill()) return;
    const Filled filled = FillView(reverseDirection ? offset : std::int64_t{Count} - offset, !reverseDirection, "last");
    // Content of 700 in a view of 600 moves by 100, so that its last line ends with the view.
    // Shorter content stays at 0.
    const float excess = std::max(filled.size - GetDimension(Viewport().Size()), 0.f);
    PlaceContent(reverseDirection ? -excess : excess);
}

void RecyclingScrollView::RefreshCells(bool isReset) {
    if (!Application::IsPlaying() || !m_Content) return;
    if (isReset) start_ = 0;
    if (!IsEndless()) start_ = std::max(start_, 0);
    if (!IsEndless() && start_ > 0 && start_ >= Count) {  // All that was in sight is gone: show what is left.
        ReleaseCellsFrom(0);
        start_ = end_ = 0;
        // Starts at the first item of the last line: 10 items at 3 a line give 9. `fillViewRect`
        // then moves the start back to fill the view.
        RefillCells(reverseDirection ? 0 : (TotalLines() - 1) * Lines().cells, true);
        return;
    }
    // With `start_` 5, a `Count` of 8 and 6 children, 3 stay. No cells are added here.
    const int kept = IsEndless() ? m_Content->ChildCount() : std::min(m_Content->ChildCount(), Count - start_);
    ReleaseCellsFrom(kept);
    end_ = start_ + kept;
    // The content is checked at each turn because a provider may close the screen.
    for (int child = 0; m_Content && child < m_Content->ChildCount(); ++child) Provide(CellAt(child), start_ + child);
}

void RecyclingScrollView::ClearCells() {
    if (!Application::IsPlaying()) return;
    // Reset first, so controllers that are told of the release already see an empty list.
    start_ = end_ = Count = 0;
    if (m_Content) ReleaseCellsFrom(0);
}

#pragma once

#include "engine/animation/tweens/tween.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/scroller.h"
#include "engine/ui/layout/grid_layout.h"
#include "framework/widgets/recycling/cell_pools.h"

/// A scroll view for long or endless lists, whose content holds only the cells that cover the viewport. It adds and
/// releases them a line at a time at the two ends, and the content's layout group places them. The content fits its
/// cells along the scrolling axis, and has its pivot at the top or the left; with `reverseDirection`, at the other end.
/// Normalized positions and scrollbars count in lines.
class RecyclingScrollView : public Engine::Scroller, public Engine::LayoutSource {
public:
    static constexpr std::string_view DefaultPoolName = CellPools::kDefaultName;

    LoopScrollCellLoadType CellLoadType = LoopScrollCellLoadType::Dynamic;
    Engine::Ref<Engine::SceneObject> CellSource;  ///< The template of static cells.
    int Count = 0;                                ///< Negative: endless. Refill or refresh after a change.
    bool reverseDirection = false;
    float rubberScale = 1;

    Engine::Ref<Engine::RectTransform> m_Content;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    Engine::MovementType m_MovementType = Engine::MovementType::Elastic;
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135f;
    float m_ScrollSensitivity = 1;
    Engine::Ref<Engine::RectTransform> m_Viewport;
    Engine::Ref<Engine::Scrollbar> m_HorizontalScrollbar;
    Engine::Ref<Engine::Scrollbar> m_VerticalScrollbar;
    Engine::ScrollbarVisibility m_HorizontalScrollbarVisibility = Engine::ScrollbarVisibility::Permanent;
    Engine::ScrollbarVisibility m_VerticalScrollbarVisibility = Engine::ScrollbarVisibility::Permanent;
    float m_HorizontalScrollbarSpacing = 0;
    float m_VerticalScrollbarSpacing = 0;
    std::function<void()> mOnEndDrag;  ///< Called while `IsDragging` still holds.
    bool PlayAnimation = true;         ///< For game logic: false once the user has scrolled.
    float flexibleWidth = -1;

    KAVEL_FIELDS(RecyclingScrollView, CellLoadType, CellSource, Count, reverseDirection, rubberScale, m_Content,
                 m_Horizontal, m_Vertical, m_MovementType, m_Elasticity, m_Inertia, m_DecelerationRate,
                 m_ScrollSensitivity, m_Viewport, m_HorizontalScrollbar, m_VerticalScrollbar,
                 m_HorizontalScrollbarVisibility, m_VerticalScrollbarVisibility, m_HorizontalScrollbarSpacing,
                 m_VerticalScrollbarSpacing, PlayAnimation)

    /// What a provider of cells throws is logged, and the cell is shown as it is.
    const LoopScrollCellProvider& CellProvider() const { return cellProvider_; }
    void SetCellProvider(LoopScrollCellProvider provider) { cellProvider_ = std::move(provider); }
    /// Needed for dynamic cells.
    const LoopScrollCellTypeProvider& CellTypeProvider() const { return cellTypeProvider_; }
    void SetCellTypeProvider(LoopScrollCellTypeProvider provider) { cellTypeProvider_ = std::move(provider); }

    Engine::Ref<Engine::RectTransform> content() const { return m_Content; }
    Engine::Ref<Engine::RectTransform> PoolRoot() { return pools_.Root(Viewport()); }

    /// Starts over at the item `offset`. With `fillViewRect` it starts earlier when too few follow to fill the view.
    /// Without the providers the two refills do nothing.
    void RefillCells(int offset = 0, bool fillViewRect = false);
    /// Starts over so that the view ends `offset` items before the list does.
    void RefillCellsFromEnd(int offset = 0);
    /// Gives each cell its item again, or with `isReset` the items from 0, and releases those that are left without.
    void RefreshCells(bool isReset = false);
    /// Also sets `Count` to 0.
    void ClearCells();

    /// The first item that has a cell, and the one after the last.
    int cellTypeStart() const { return start_; }
    int cellTypeEnd() const { return end_; }
    // These two are measured once.
    float contentSpacing() const { return Lines().spacing; }
    int contentConstraintCount() const { return Lines().cells; }
    int StartLine() const { return LinesOf(start_); }
    int CurrentLines() const { return LinesOf(end_ - start_); }
    int TotalLines() const { return LinesOf(Count); }

    /// Moves at `speed` units a second until the item is at the start of the view, or the list ends. A drag pauses it.
    void SrollToCell(int index, float speed);
    float horizontalNormalizedPosition() { return NormalizedPosition().x; }
    float verticalNormalizedPosition() { return NormalizedPosition().y; }
    Engine::Tween TweenHorizontalNormalizedPosition(float endValue, float duration, bool snapping = false);
    Engine::Tween TweenVerticalNormalizedPosition(float endValue, float duration, bool snapping = false);

    /// Fades the cells in one after another, from the alpha that they have: `HideContentCell` comes first.
    void PlayItemTween();
    void HideContentCell();

    void OnScroll(Engine::PointerEvent& event) override;
    void OnBeginDrag(Engine::PointerEvent& event) override;
    void OnDrag(Engine::PointerEvent& event) override;
    void OnEndDrag(Engine::PointerEvent& event) override;

    Engine::LayoutSize Measure(Engine::Axis axis) override;
    int LayoutPriority() const override { return -1; }

protected:
    explicit RecyclingScrollView(Engine::Axis axis) : axis_(axis) {}

    /// With the spacing.
    virtual float GetSize(const LoopScrollCell& cell) const;
    /// That of a new dynamic cell.
    virtual Engine::Vector2 GetDafaultCellSize();
    /// Adds and releases lines until the content covers the view with little to spare. True when it did any.
    virtual bool UpdateCells(const Engine::Rect& viewBounds, const Engine::Rect& contentBounds);
    float GetDimension(Engine::Vector2 vector) const { return vector[static_cast<int>(axis_)]; }
    Engine::Vector2 GetVector(float value) const;

    void OnCreate() override;
    Settings GetSettings() const override;
    Engine::Rect MeasureContent() const override;
    std::optional<Engine::Rect> WholeBounds(const Engine::Rect& contentBounds) const override;
    Engine::Rect Limits(const Engine::Rect& contentBounds) const override;
    void OnContentMoved() override;

private:
    struct LineLayout {
        float spacing = 0;
        int cells = 1;
        Engine::Ref<Engine::GridLayout> grid;
    };

    /// A stretch of the scrolling axis, counted the way the items run: rightwards or downwards.
    struct Span {
        float start = 0;
        float end = 0;
    };

    struct CanvasGroupTween {
        Engine::Ref<Engine::CanvasGroup> canvasGroup;
        Engine::Tween tween;
    };

    bool IsEndless() const { return Count < 0; }
    bool IsMoving() const { return IsDragging() || Velocity() != Engine::Vector2(0); }
    const LineLayout& Lines() const;
    int LinesOf(int items) const;
    /// The mean of the lines that are there.
    float LineSize() const;
    Span SpanOf(const Engine::Rect& bounds) const;
    Engine::Rect Extend(Engine::Rect bounds, float before, float after) const;
    /// The move of the content that brings later items into view.
    Engine::Vector2 Onward(float distance) const;
    /// Empty for a child that is no cell.
    Engine::Ref<LoopScrollCell> CellAt(int child) const;

    bool CanMakeCells() const;
    bool CanRefill() const;
    void Provide(Engine::Ref<LoopScrollCell> cell, int index);
    Engine::Ref<LoopScrollCell> InstantiateNextCell(int index);
    /// Gives the cell's size.
    float ReleaseCell(int child);
    void ReleaseCellsFrom(int firstChild);
    // Each gives the size of the line, or 0 when it did nothing.
    float NewCellAtEnd();
    float NewCellAtStart();
    float DeleteCellAtEnd();
    float DeleteCellAtStart();

    struct Filled {
        float size = 0;
        float lastLine = 0;
    };
    Filled FillView(std::int64_t from, bool backwards, std::string_view unevenLine);
    void PlaceContent(float onward);
    bool SkipFarLines(Span view, Span cells);

    Engine::Routine ScrollToCellRoutine(int index, float speed);
    /// One frame's move. True when it was the last.
    bool StepToward(int index, float reach);
    Engine::Tween TweenPosition(Engine::Axis axis, float endValue, float duration, bool snapping);
    std::vector<Engine::Ref<Engine::CanvasGroup>> CellGroups() const;

    const Engine::Axis axis_;
    LoopScrollCellProvider cellProvider_;
    LoopScrollCellTypeProvider cellTypeProvider_;
    CellPools pools_;
    int start_ = 0;
    int end_ = 0;
    float threshold_ = 0;  ///< How far the content may reach past the view before a line is released.
    mutable std::optional<LineLayout> lines_;
    Engine::Vector2 defaultCellSize_{0};
    std::vector<CanvasGroupTween> fades_;
};

/// Items run from left to right. A grid needs a fixed number of rows.
class RecyclingHorizontalScrollView : public RecyclingScrollView {
public:
    RecyclingHorizontalScrollView() : RecyclingScrollView(Engine::Axis::Horizontal) {}
};

/// Items run from top to bottom. A grid needs a fixed number of columns.
class RecyclingVerticalScrollView : public RecyclingScrollView {
public:
    RecyclingVerticalScrollView() : RecyclingScrollView(Engine::Axis::Vertical) {}
};

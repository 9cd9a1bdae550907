#pragma once

#include <optional>

#include "engine/base/event.h"
#include "engine/ui/events/pointer_event.h"

enum class AxisType { Horizontal, Vertical };
KAVEL_ENUM(AxisType, Horizontal, Vertical)

enum class LoopDirType { RightOrUp = -1, LeftOrDown = 1 };
KAVEL_ENUM(LoopDirType, RightOrUp, LeftOrDown)

/// An endless strip of pages, which are its children: one that leaves an end is moved to the other. After a drag the
/// nearest glides to the origin. While the pages are no longer than the view, nothing moves.
class ScrollRectPageView : public Engine::UiComponent,
                           public Engine::PotentialDragHandler,
                           public Engine::BeginDragHandler,
                           public Engine::DragHandler,
                           public Engine::EndDragHandler {
public:
    Engine::Vector2 mCellSize{0};
    Engine::Vector2 mSpacing{0};
    AxisType MMoveAxisType = AxisType::Horizontal;
    LoopDirType mLoopDirType = LoopDirType::LeftOrDown;
    int mTweenStepNum = 150;  ///< The frames of a glide.
    bool mAutoLoop = false;
    float mLoopSpaceTime = 1;  ///< The rest between two automatic glides.
    bool mDrag = false;
    Engine::Event<int> mOnIndexChange;

    KAVEL_FIELDS(ScrollRectPageView, mCellSize, mSpacing, MMoveAxisType, mLoopDirType, mTweenStepNum, mAutoLoop,
                 mLoopSpaceTime, mDrag)

    /// Page 0 is the child that was first at the start.
    int CurrentIndex() const { return index_; }
    int CellCount() const { return GetTransform().ChildCount(); }

    virtual void AddChild(Engine::Ref<Engine::RectTransform> t);
    /// Lines the children up from the origin, and gives them the cell size.
    void resizeChildren();
    /// Ignored during a glide.
    virtual void MoveToIndex(int ind);
    /// Listens to `mOnIndexChange` while the view is enabled.
    virtual void OnChangeIndex(int) {}

    virtual bool EnsureListCanAdjust() { return !dragging_ && ContentIsLongerThanRect(); }
    virtual bool ContentIsLongerThanRect();
    /// -1 when a cell is wanted before the first, 1 after the last, else 0.
    virtual int GetBoundaryState();
    /// Moves a cell to the end that `GetBoundaryState` named.
    virtual void LoopCell(int dir);
    /// The position of the cell nearest the origin.
    virtual Engine::Vector2 CalcCorrectDeltaPos();
    /// Moves every cell.
    virtual void TweenToCorrect(Engine::Vector2 delta);

    void OnPotentialDrag(Engine::PointerEvent&) override {}
    void OnBeginDrag(Engine::PointerEvent& event) override;
    void OnDrag(Engine::PointerEvent& event) override;
    void OnEndDrag(Engine::PointerEvent& event) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    int Lane() const { return MMoveAxisType == AxisType::Horizontal ? 0 : 1; }
    /// Only what lies on the moving axis.
    Engine::Vector2 Along(Engine::Vector2 vector) const;
    Engine::Vector2 Pitch() const { return Along(mCellSize + mSpacing); }
    std::optional<Engine::Vector2> DragPoint(const Engine::PointerEvent& event) const;
    void MoveCells(Engine::Vector2 delta);
    void UpdateIndex();

    struct Glide {
        Engine::Vector2 from;  ///< Where the cell that goes to the origin was.
        int step = 0;
    };

    std::optional<Glide> glide_;
    Engine::Ref<Engine::Transform> header_;
    Engine::ScopedSubscription indexChanged_;
    Engine::Vector2 prePos_;
    int index_ = 0;
    float currTimeDelta_ = 0;
    bool dragging_ = false;
    bool contentCheckCache_ = true;
};

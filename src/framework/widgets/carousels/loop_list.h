#pragma once

#include <functional>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/ui/events/pointer_event.h"

enum class loopListTypeEnum { Loop, singleDir };
KAVEL_ENUM(loopListTypeEnum, Loop, singleDir)

enum class moveToIndexTypeEnum { orderLoop, shortDistance };
KAVEL_ENUM(moveToIndexTypeEnum, orderLoop, shortDistance)

/// A horizontal carousel: a small ring of slots shows a long list, endlessly or with hard ends. A slot that leaves one
/// edge comes in at the other with the next entry, and the one in the centre is scaled and lifted. Data indices run
/// from 1 to the count. The content's pivot is at its left edge.
class LoopList : public Engine::UiComponent,
                 public Engine::BeginDragHandler,
                 public Engine::DragHandler,
                 public Engine::EndDragHandler {
public:
    using Callback = std::function<void(Engine::Ref<Engine::SceneObject> object, int dataIndex, int slot)>;

    struct Item {
        Engine::Ref<Engine::SceneObject> go;
        Engine::Ref<Engine::RectTransform> rect;
        float y = 0;  ///< Before it is lifted.
        int index = 0;
    };

    Engine::Ref<Engine::RectTransform> item;  ///< The template of the slots.
    Engine::Ref<Engine::RectTransform> content;
    Engine::Ref<Engine::RectTransform> Viewport;
    loopListTypeEnum Enum_LoopListType = loopListTypeEnum::Loop;
    moveToIndexTypeEnum enum_MoveToIndexType = moveToIndexTypeEnum::shortDistance;
    int int_ViewCount = 0;
    int int_ViewStartPos = 0;      ///< The slot that shows entry 1 at first.
    float float_MoveSpeed = 0.2f;  ///< How far the slots move for a pixel of the finger.
    float float_Scaling = 0;
    float float_YOffset = 0;
    /// Where the scaling begins and ends, in slot widths from the content's left. The offset narrows both sides.
    float float_ItemChangeLineOffset = 0;
    float float_LeftChangePointValue = 1.5f;
    float float_RightChangePointValue = 3.5f;
    Engine::Curve curve = Engine::Curve::Constant(1);  ///< A snap's progress is multiplied by it.
    float float_SingleMoveItemTargetTime = 0.5f;
    float float_MoreItemMoveTargetTimeOffset = 0.05f;
    int float_CanMoveItemOffsetX = 70;  ///< A drag that moved the slots further goes on to the next one. 0: never.
    int int_MoveIndex_Test = 0;         ///< Unless 0, the target of every move.
    bool bool_IsDebug = false;

    KAVEL_FIELDS(LoopList, item, content, Viewport, Enum_LoopListType, enum_MoveToIndexType, int_ViewCount,
                 int_ViewStartPos, float_MoveSpeed, float_Scaling, float_YOffset, float_ItemChangeLineOffset,
                 float_LeftChangePointValue, float_RightChangePointValue, curve, float_SingleMoveItemTargetTime,
                 float_MoreItemMoveTargetTimeOffset, float_CanMoveItemOffsetX, int_MoveIndex_Test, bool_IsDebug)

    /// `callBackList` fills a slot. `moveTargetEnd` is told of the entry in the centre; its last argument is the slot
    /// after a move, the slot + 1 when the ring is laid out, and the data index when there was nowhere to go.
    void Init(Callback callBackList, Callback moveTargetEnd);
    /// Builds the ring. With no entries nothing moves.
    void SetCount(int count);
    /// Lays the ring out anew with `moveToIndex` in its third slot; -1 is the entry in the centre.
    void ManaRefresh(int count, int moveToIndex = -1, const Callback& callBack = {});
    /// Fills every slot again, unless `index` is 0.
    void Refresh(int index);
    /// Snaps to an entry (-1: one back, -2: one on), or to the slot `objListIndex`. Ignored while a snap runs.
    void MoveToIndex(int index, int objListIndex = -1, Callback callBack = {}, const Callback& moveFailedCallBack = {});
    /// Changes what the slots show, and moves none.
    void MoveToIndexImmediately(int index);

    Engine::Ref<LoopList> GetComponentType() { return this; }
    moveToIndexTypeEnum MoveToIndexType() const;
    const std::vector<Item>& Items() const { return itemList_; }
    bool IsMoving() const { return snap_.IsRunning(); }

    void OnBeginDrag(Engine::PointerEvent& event) override;
    void OnDrag(Engine::PointerEvent& event) override;
    void OnEndDrag(Engine::PointerEvent& event) override;

private:
    bool IsReady() const { return count_ > 0 && !itemList_.empty(); }
    bool HasEnds() const { return Enum_LoopListType == loopListTypeEnum::singleDir; }
    int SlotCount() const { return static_cast<int>(itemList_.size()); }
    const Item& Centre() const { return itemList_[centerObjListIndex_]; }
    int WrapIndex(std::int64_t index) const;

    void LayOut(std::int64_t firstIndex);
    /// Signed.
    int SlotsTo(int target) const;
    Engine::Routine MoveWithCurveRoutine(float distance, float time, Callback callBack);
    /// Moves the slots to the right.
    void Shift(float distance);
    /// Gives the slot that changed sides, or the slot count.
    int ShiftWithinSlot(float distance);
    void Fill(int firstSlot);
    void ScaleSlots(bool reportArrival);
    void HideBeyondEnds();
    void ReportCentre(Callback callback) const;

    Callback callBackList_;
    Callback callBackMoveTargetEnd_;
    std::vector<Item> itemList_;
    int count_ = 0;
    int centerObjListIndex_ = 0;
    float width_ = 0;  ///< Of a slot.
    float centerXPos_ = 0;
    float left_ = 0;
    float right_ = 0;
    float beginDragX_ = 0;
    float dragX_ = 0;
    bool isCanEndDrag_ = false;
    bool isRefreshAllItem_ = false;
    Engine::RunningRoutine snap_;
};

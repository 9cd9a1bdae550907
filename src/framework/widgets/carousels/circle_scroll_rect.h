#pragma once

#include <vector>

#include "engine/ui/events/pointer_event.h"
#include "engine/ui/visuals/text.h"
#include "framework/widgets/carousels/circle_scroll_rect_item_base.h"

/// A carousel of items that were placed by hand: where they stand at the start are its slots, from the top or the
/// right. A step moves each item a slot on, and the one that wraps around shows another entry. The centre slot is the
/// one at a local y of -32. A tap on the button of an item's first child moves the carousel a step toward that item.
class CircleScrollRect : public Engine::UiComponent,
                         public Engine::BeginDragHandler,
                         public Engine::DragHandler,
                         public Engine::EndDragHandler {
public:
    using Item = Engine::Ref<CircleScrollRectItemBase>;

    std::vector<Item> listItems;
    Engine::Ref<Engine::Text> content;  ///< Only carried.
    float oneShiftThreshold = 90;       ///< The pixels of a drag that make a step.
    bool horizontal = false;
    UpdateScrollItemHandler itemUpdateAction;  ///< Only carried.

    KAVEL_FIELDS(CircleScrollRect, listItems, content, oneShiftThreshold, horizontal)

    void Init();
    /// For when the entries have changed.
    void RefreshContentListLength();
    void SetItemUpdateAction(UpdateScrollItemHandler action);

    void BeginDrag(const Engine::PointerEvent& eventData);
    void Draging(const Engine::PointerEvent& eventData);
    void EndDrag(const Engine::PointerEvent& eventData);
    /// Draws the items toward their neighbour slots. True when that made a step.
    bool ShiftListHorizontal(Engine::Vector2 delta) { return ShiftList(0, delta.x); }
    bool ShiftListVertical(Engine::Vector2 delta) { return ShiftList(1, delta.y); }
    /// Completes a step that was begun.
    void AdjustLocationX() { AdjustLocation(0); }
    void AdjustLocationY() { AdjustLocation(1); }

    /// Negative when `a` is higher, or further right, than `b`.
    static int ComparisionY(Item a, Item b);
    static int ComparisionX(Item a, Item b);

    void OnBeginDrag(Engine::PointerEvent& event) override { BeginDrag(event); }
    void OnDrag(Engine::PointerEvent& event) override { Draging(event); }
    void OnEndDrag(Engine::PointerEvent& event) override { EndDrag(event); }

protected:
    void Start() override { Init(); }

private:
    int SlotCount() const { return static_cast<int>(itemPostions_.size()); }
    bool ShiftList(int lane, float delta);
    void ShiftOneTime(bool reverse);
    void AdjustLocation(int lane);
    void MarkCentre();
    void GlideToward(Item item);

    std::vector<Engine::Vector3> itemPostions_;
    std::vector<Engine::ScopedSubscription> taps_;
    Engine::Vector2 dragStartPostion_;
    bool dragging_ = false;
    bool needAdjust_ = false;
};

/// An item whose entries are their own indices, and that shows nothing itself. Dragging it drags its carousel.
class GameSelectionItem : public CircleScrollRectItemBase,
                          public Engine::BeginDragHandler,
                          public Engine::DragHandler,
                          public Engine::EndDragHandler {
public:
    Engine::Ref<CircleScrollRect> circleScrollRect;
    int length = 0;

    KAVEL_FIELDS(GameSelectionItem, circleScrollRect, length)

    void UpdateContent(Engine::Value) override {}
    Engine::Value GetContentListItem(int index) override { return index; }
    int GetContentListLength() override { return length; }
    void UpdateShow(bool) override {}

    void OnBeginDrag(Engine::PointerEvent& event) override { circleScrollRect->OnBeginDrag(event); }
    void OnDrag(Engine::PointerEvent& event) override { circleScrollRect->OnDrag(event); }
    void OnEndDrag(Engine::PointerEvent& event) override { circleScrollRect->EndDrag(event); }
};

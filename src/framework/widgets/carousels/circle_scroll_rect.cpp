/*
 * Turns drags and taps into steps of a ring of items over fixed slots. Init sorts the items,
 * records their positions as the slots and links neighbours; from then on currPosIndex tells where
 * an item belongs. ShiftList draws the items toward the next slots until one arrives, and
 * ShiftOneTime then completes the step for the whole ring. needAdjust_ marks a step that has
 * begun, which EndDrag finishes through AdjustLocation.
 */
#include "framework/widgets/carousels/circle_scroll_rect.h"

#include <algorithm>

#include "engine/animation/tweens/tween.h"
#include "engine/ui/controls/button.h"
#include "framework/widgets/carousels/wrap.h"

using namespace Engine;

KAVEL_REGISTER(CircleScrollRect)
KAVEL_REGISTER(GameSelectionItem)

namespace {

// Compared for equality with an item's y, so the centre slot has to stand at exactly this height.
constexpr float kCentreY = -32;
constexpr float kParkingX = -1500;
constexpr float kGlideDistance = 18;
constexpr float kGlideSeconds = 0.3f;

Vector3 PositionOf(CircleScrollRect::Item item) { return item->GetTransform().LocalPosition(); }

int Descending(float a, float b) { return a > b ? -1 : a < b ? 1 : 0; }

}  // namespace

int CircleScrollRect::ComparisionY(Item a, Item b) { return Descending(PositionOf(a).y, PositionOf(b).y); }

int CircleScrollRect::ComparisionX(Item a, Item b) { return Descending(PositionOf(a).x, PositionOf(b).x); }

void CircleScrollRect::Init() {
    const int count = static_cast<int>(listItems.size());
    if (count == 0) return;
    // On a repeated Init the items return to their slots first, or half-dragged positions would
    // become the new slots. The first time there are no slots and nothing moves.
    for (int i = 0; i < std::min(count, SlotCount()); ++i) {
        listItems[i]->GetTransform().SetLocalPosition(itemPostions_[i]);
    }
    std::ranges::stable_sort(listItems,
                             [&](Item a, Item b) { return (horizontal ? ComparisionX : ComparisionY)(a, b) < 0; });

    itemPostions_.clear();
    // Lets go of the earlier subscriptions, so that a tap after a second Init does not start two
    // glides.
    taps_.clear();
    for (int i = 0; i < count; ++i) {
        const Item item = listItems[i];
        // Neighbours form a ring: of five items, the last has the first as its next, and the first
        // has the last as its previous.
        item->SetItemConfig(i, listItems[WrapAround(i + 1, count)], listItems[WrapAround(i - 1, count)]);
        item->currPosIndex = i;
        itemPostions_.push_back(PositionOf(item));
        if (item->GetTransform().ChildCount() == 0) continue;
        if (const auto button = item->GetTransform().Child(0).GetComponent<Button>()) {
            taps_.emplace_back(button->onClick.Subscribe(*this, [this, item] { GlideToward(item); }));
        }
    }
    RefreshContentListLength();
    MarkCentre();
}

void CircleScrollRect::RefreshContentListLength() {
    // Walks a copy, so the loop stays valid if an item's own code changes listItems.
    for (const Item& item : std::vector(listItems)) item->RefreshContentListLength(static_cast<int>(listItems.size()));
}

void CircleScrollRect::SetItemUpdateAction(UpdateScrollItemHandler action) {
    if (action) itemUpdateAction = std::move(action);
}

void CircleScrollRect::MarkCentre() {
    for (const Item& item : std::vector(listItems)) item->UpdateShow(PositionOf(item).y == kCentreY);
}

void CircleScrollRect::BeginDrag(const PointerEvent& eventData) {
    dragging_ = true;
    needAdjust_ = false;
    dragStartPostion_ = eventData.position;
}

void CircleScrollRect::Draging(const PointerEvent& eventData) {
    const Vector2 delta = eventData.position - dragStartPostion_;
    // The origin moves only after a step, so until then delta is the whole way since the last one.
    if (horizontal ? ShiftListHorizontal(delta) : ShiftListVertical(delta)) dragStartPostion_ = eventData.position;
}

void CircleScrollRect::EndDrag(const PointerEvent&) {
    dragging_ = false;
    // Without this, a drag that ends halfway would leave the items between slots.
    if (needAdjust_) AdjustLocation(horizontal ? 0 : 1);
    MarkCentre();
}

bool CircleScrollRect::ShiftList(int lane, float delta) {
    if (SlotCount() <= 1 || delta == 0) return false;
    needAdjust_ = true;
    // At a threshold of 90, a drag of 45 gives 0.5. A threshold of 0 or less turns the first
    // movement into a whole step.
    const float progress = oneShiftThreshold > 0 ? std::abs(delta) / oneShiftThreshold : 1;
    for (const Item& item : listItems) {
        // Slot 0 has the largest coordinate, so a positive delta leads to lower slots.
        const int slot = item->currPosIndex + (delta > 0 ? -1 : 1);
        // The item that leaves the top waits out at the side until the step puts it into the last
        // slot.
        if (slot < 0 && lane == 1) item->GetTransform().SetLocalPosition({kParkingX, PositionOf(item).y, 0});
        if (slot < 0 || slot >= SlotCount()) continue;
        // Starts from where the item is now, not from its slot, so repeated events bring it nearer
        // even at the same progress.
        item->GetTransform().SetLocalPosition(Lerp(PositionOf(item), itemPostions_[slot], progress));
        if (progress >= 1 || std::abs(PositionOf(item)[lane] - itemPostions_[slot][lane]) < 1) {
            ShiftOneTime(delta > 0);
            // Returns at once, since ShiftOneTime has just placed the other items and changed
            // their slots.
            return true;
        }
    }
    return false;
}

void CircleScrollRect::ShiftOneTime(bool reverse) {
    needAdjust_ = false;
    for (const Item& item : std::vector(listItems)) {
        const int slot = item->currPosIndex + (reverse ? -1 : 1);
        item->currPosIndex = WrapAround(slot, SlotCount());
        item->GetTransform().SetLocalPosition(itemPostions_[item->currPosIndex]);
        // An item that wraps from slot 0 to the last one follows its prevItem there, and so takes
        // the entry after that one's.
        if (slot < 0) item->UpdateToNextContent();
        if (slot >= SlotCount()) item->UpdateToPrevContent();
    }
}

void CircleScrollRect::AdjustLocation(int lane) {
    if (SlotCount() == 0 || listItems.empty()) return;
    const int middle = SlotCount() / 2;
    const auto found = std::ranges::find_if(listItems, [&](Item item) { return item->currPosIndex == middle; });
    const float at = PositionOf(found != listItems.end() ? *found : listItems.front())[lane];
    const auto distanceTo = [&](int slot) { return std::abs(at - itemPostions_[slot][lane]); };
    // The item of the middle slot decides: with slots at 100, 0 and -100 and the item at 30, the
    // distances are 70 and 130, so the step goes to slot 0. Two slots always step forward, as
    // there is none past the middle to measure.
    ShiftOneTime(SlotCount() == 1 || (middle + 1 < SlotCount() && distanceTo(middle - 1) < distanceTo(middle + 1)));
}

void CircleScrollRect::GlideToward(Item item) {
    const float y = PositionOf(item).y;
    if (dragging_ || y == kCentreY) return;
    // With many frames, or slots close together, the items arrive before the glide is over: that is its one step.
    const auto stepped = std::make_shared<bool>(false);
    // Once the step is made, the short circuit keeps the remaining frames from beginning another.
    // The flag is shared because both callbacks outlive this call.
    const auto shift = [this, stepped](float delta) { *stepped = *stepped || ShiftListVertical({0, delta}); };
    // An item above 0 glides down and the others glide up.
    Tweens::Value(0, y > 0 ? -kGlideDistance : kGlideDistance, kGlideSeconds, shift)
        .SetTarget(*this)
        .OnComplete([this, stepped] {
            // The glide ended before an item arrived, so the step is completed here.
            if (!*stepped) AdjustLocationY();
            MarkCentre();
        });
}

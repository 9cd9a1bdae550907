/*
 * Shows a long list through a few reused slots that stand in a ring and change sides as they move.
 * SetCount builds the ring, and until it has run with entries the moves do nothing. Drags and
 * snaps both lead to Shift, which moves the slots in short steps, refills from the first one that
 * changed and rescales them all. centerObjListIndex_ names the slot that counts as the centre, and
 * the limits, targets and hidden slots are worked out from its entry.
 */
#include "framework/widgets/carousels/loop_list.h"

#include <algorithm>

#include "engine/base/console.h"
#include "engine/scene/template.h"
#include "framework/widgets/carousels/wrap.h"

using namespace Engine;

KAVEL_REGISTER(LoopList)

namespace {

constexpr float kEpsilon = 0.001f;

float XOf(const LoopList::Item& slot) { return slot.rect->LocalPosition().x; }

}  // namespace

void LoopList::Init(Callback callBackList, Callback moveTargetEnd) {
    callBackList_ = std::move(callBackList);
    callBackMoveTargetEnd_ = std::move(moveTargetEnd);
}

moveToIndexTypeEnum LoopList::MoveToIndexType() const {
    return HasEnds() ? moveToIndexTypeEnum::orderLoop : enum_MoveToIndexType;
}

// Entries count from 1, hence the shift by 1 and back: of 5 entries, 0 becomes 5 and 6 becomes 1.
// The wide argument lets callers add to an index without overflow.
int LoopList::WrapIndex(std::int64_t index) const { return count_ > 0 ? WrapAround(index - 1, count_) + 1 : 0; }

void LoopList::SetCount(int count) {
    snap_.Stop();
    count_ = std::max(count, 0);
    if (count_ == 0) {
        item->Owner().SetActive(false);
        return;
    }
    // The view count is made odd so that one slot can stand in the middle, and two more are added
    // as spares for the sides: 3 gives 5 slots, and 4 gives 7.
    const int slots = (std::max(int_ViewCount, 0) | 1) + 2;
    width_ = item->Size().x;
    const float length = width_ * static_cast<float>(slots);
    content->SetSizeWithCurrentAnchors(Axis::Horizontal, length);
    const Vector3 position = content->LocalPosition();
    content->SetLocalPosition({(length - Viewport->Size().x) * -0.5f, position.y, position.z});
    // With five slots of 100 and the default fields, the scaling runs from 150 to 350, around the
    // centre at 250.
    left_ = width_ * (float_LeftChangePointValue + float_ItemChangeLineOffset);
    right_ = width_ * (float_RightChangePointValue - float_ItemChangeLineOffset);
    centerXPos_ = length * 0.5f;

    // The template may be one of the slots, and lifted.
    const auto own = std::ranges::find(itemList_, item, &Item::rect);
    // A lifted slot's present height includes the lift, so taking it from there would lift the new
    // ring twice.
    const float y = own != itemList_.end() ? own->y : item->LocalPosition().y;
    std::vector<Item> ring;
    for (int i = 0; i < slots; ++i) {
        SceneObject& object =
            i < content->ChildCount() ? content->Child(i).Owner() : Instantiate(item, content)->Owner();
        ring.push_back({object, object.GetRectTransform(), y});
    }
    itemList_ = std::move(ring);
    for (int i = slots; i < content->ChildCount(); ++i) content->Child(i).Owner().SetActive(false);
    // This gives entry 1 to slot int_ViewStartPos. With 2 and five entries, slot 0 gets -1, which
    // wraps to 4.
    LayOut(std::int64_t{1} - int_ViewStartPos);
}

void LoopList::ManaRefresh(int count, int moveToIndex, const Callback& callBack) {
    snap_.Stop();
    count_ = std::max(count, 0);
    if (!IsReady()) return;
    // The centre is read before LayOut resets it. Its entry may lie beyond a smaller new count and
    // is then wrapped: 9 becomes 4 when 5 are left.
    LayOut(std::int64_t{moveToIndex == -1 ? Centre().index : moveToIndex} - 2);
    ReportCentre(callBack);
}

// Puts slot 0 back at the left, however far the ring had turned. HideBeyondEnds comes last because
// it counts from the centre, which ScaleSlots may still change, and because the loop has switched
// every slot on.
void LoopList::LayOut(std::int64_t firstIndex) {
    centerObjListIndex_ = SlotCount() / 2;
    for (int i = 0; i < SlotCount(); ++i) {
        Item& slot = itemList_[i];
        slot.index = WrapIndex(firstIndex + i);
        slot.go->SetName(ToText(i));
        slot.rect->SetLocalPosition({width_ * (static_cast<float>(i) + 0.5f), slot.y, 0});
        slot.rect->SetLocalScale(Vector3(1));
        slot.go->SetActive(true);
    }
    Fill(0);
    ScaleSlots(true);
    HideBeyondEnds();
}

void LoopList::Refresh(int index) {
    if (index != 0) Fill(0);  // 0 asks for the slots that show entry 0, and entries count from 1.
}

// Callbacks are copied before they are called, and slots are looked up anew after: a callback may rebuild the ring.
void LoopList::Fill(int firstSlot) {
    const Callback fill = callBackList_;
    for (int i = firstSlot; fill && IsReady() && i < SlotCount(); ++i) fill(itemList_[i].go, itemList_[i].index, i);
}

void LoopList::ReportCentre(Callback callback) const {
    if (callback && IsReady()) callback(Centre().go, Centre().index, centerObjListIndex_);
}

// The factor t is 0 at left_, at right_ and beyond them, and rises to 1 halfway between. From 150
// to 350, a slot at 200 gets 50 / 100 = 0.5, so half of the scaling and half of the lift.
void LoopList::ScaleSlots(bool reportArrival) {
    const float ramp = (right_ - left_) * 0.5f;
    for (int i = 0; i < SlotCount(); ++i) {
        const Item slot = itemList_[i];
        const float x = XOf(slot);
        const float inside = x >= centerXPos_ ? right_ - x : x - left_;
        const float t = inside > 0 && ramp > 0 ? inside / ramp : 0;
        slot.rect->SetLocalScale(Vector3(1 + (float_Scaling - 1) * t));
        slot.rect->SetLocalPosition({x, slot.y + t * float_YOffset, 0});
        if (std::abs(t - 1) >= kEpsilon) continue;
        centerObjListIndex_ = i;
        if (reportArrival && callBackMoveTargetEnd_) Callback{callBackMoveTargetEnd_}(slot.go, slot.index, i + 1);
    }
}

void LoopList::HideBeyondEnds() {
    if (!HasEnds() || width_ <= 0) return;
    for (int i = 0; i < SlotCount(); ++i) {
        // A slot's own index is wrapped and can't show that it lies past an end, so its place is
        // counted from the centre. One width to the left of entry 1 gives 0, which is hidden,
        // though the slot holds the last entry.
        const std::int64_t index =
            std::int64_t{Centre().index} + RoundToInt((XOf(itemList_[i]) - XOf(Centre())) / width_);
        itemList_[i].go->SetActive(index >= 1 && index <= count_);
    }
}

void LoopList::Shift(float distance) {
    if (!IsReady() || width_ < 2 || !std::isfinite(distance)) return;
    if (HasEnds()) {
        const float toCentre = centerXPos_ - XOf(Centre());
        const float toFirst = toCentre + width_ * static_cast<float>(Centre().index - 1);
        const float toLast = toCentre - width_ * static_cast<float>(count_ - Centre().index);
        // With slots of 100 and entry 3 of 5 in the centre, the move is held between -200 and 200.
        // Limits within rounding error become 0, so the range always contains 0 and Clamp gets its
        // bounds in order.
        distance = Clamp(distance, toLast > -kEpsilon ? 0 : toLast, toFirst < kEpsilon ? 0 : toFirst);
    }
    // Returning here leaves isRefreshAllItem_ set for the first shift that does move something.
    if (distance == 0) return;

    // In short steps, so that slots change sides one at a time and in their order.
    int firstChanged = std::exchange(isRefreshAllItem_, false) ? 0 : SlotCount();
    // A step is at most half a slot: 120 at a width of 100 makes 3 steps of 40.
    const int steps = CeilToInt(std::abs(distance) / (width_ / 2));
    for (int i = 0; i < steps; ++i) {
        firstChanged = std::min(firstChanged, ShiftWithinSlot(distance / static_cast<float>(steps)));
    }
    Fill(firstChanged);
    ScaleSlots(false);
}

int LoopList::ShiftWithinSlot(float distance) {
    const int slots = SlotCount();
    const float length = width_ * static_cast<float>(slots);
    int jumped = slots;
    for (int i = 0; i < slots; ++i) {
        Item& slot = itemList_[i];
        Vector3 position = slot.rect->LocalPosition() + Vector3(distance, 0, 0);
        // A slot jumps one unit before it is half a width outside, so that rounding can't hold it
        // back. With five slots of 100 moving left, one at -49.5 goes to 450.5 and its entry rises
        // by 5 before it is wrapped.
        const int side =
            distance < 0 ? (position.x < 1 - width_ / 2 ? 1 : 0) : (position.x > length + width_ / 2 - 1 ? -1 : 0);
        position.x += static_cast<float>(side) * length;
        slot.rect->SetLocalPosition(position);
        if (side == 0) continue;
        slot.index = WrapIndex(std::int64_t{slot.index} + std::int64_t{side} * slots);
        // The slots keep their order in the ring, so when one goes from the left to the right, the
        // centre passes to the next.
        centerObjListIndex_ = WrapAround(centerObjListIndex_ + side, slots);
        jumped = i;
    }
    if (jumped < slots) {
        itemList_[jumped].go->SetActive(true);
        HideBeyondEnds();
    }
    return jumped;
}

void LoopList::OnBeginDrag(PointerEvent& event) {
    beginDragX_ = dragX_ = event.position.x;
    isCanEndDrag_ = isRefreshAllItem_ = true;
}

void LoopList::OnDrag(PointerEvent& event) {
    snap_.Stop();
    const float moved = event.position.x - dragX_;
    dragX_ = event.position.x;
    Shift(moved * float_MoveSpeed);
}

void LoopList::OnEndDrag(PointerEvent& event) {
    if (!std::exchange(isCanEndDrag_, false) || !IsReady()) return;
    const auto distance = [this](const Item& slot) { return std::abs(XOf(slot) - centerXPos_); };
    int slot = static_cast<int>(std::ranges::min_element(itemList_, {}, distance) - itemList_.begin());
    if (distance(itemList_[slot]) >= centerXPos_) return;

    const float dragged = event.position.x - beginDragX_;
    // The slots' movement counts, not the finger's: at a speed of 0.2 and a limit of 70, the
    // finger has to travel more than 350 pixels.
    const bool farEnough = float_CanMoveItemOffsetX != 0 &&
                           std::abs(dragged * float_MoveSpeed) > static_cast<float>(float_CanMoveItemOffsetX);
    // This matters only while the old centre is still the nearest, as a longer drag has already
    // brought a neighbour closer. A drag to the right asks for the slot before.
    if (slot == centerObjListIndex_ && farEnough) slot = WrapAround(slot + (dragged > 0 ? -1 : 1), SlotCount());
    MoveToIndex(itemList_[slot].index, slot);
}

// Counts the slots from the centre to the target, positive to the right. The short way from 9 to 2
// of 10 entries turns -7 into 3 forward or 7 back and gives 3; a tie goes forward.
int LoopList::SlotsTo(int target) const {
    if (target == -1) return -1;
    if (target == -2) return 1;
    const int ahead = std::max(target, 0) - Centre().index;
    if (MoveToIndexType() == moveToIndexTypeEnum::orderLoop) return ahead;
    const int forward = WrapAround(ahead, count_);
    const int back = WrapAround(-ahead, count_);
    return back < forward ? -back : forward;
}

void LoopList::MoveToIndex(int index, int objListIndex, Callback callBack, const Callback& moveFailedCallBack) {
    if (IsMoving() || !IsReady()) return;
    if (objListIndex >= SlotCount()) throw IndexError(Format("LoopList has no slot {0}", objListIndex));
    const int target = int_MoveIndex_Test != 0 ? int_MoveIndex_Test : std::min(count_, index);
    const Item centre = Centre();
    const int slots = SlotsTo(target);
    const float offCentre = XOf(centre) - centerXPos_;
    const float distance = objListIndex >= 0 && int_MoveIndex_Test == 0
                               ? XOf(itemList_[objListIndex]) - centerXPos_
                               : width_ * static_cast<float>(slots) + offCentre;
    if (bool_IsDebug) Console::Log(Format("LoopList moves from {0} to {1}, by {2}", centre.index, target, distance));

    const bool arrived = target == centre.index && std::abs(offCentre) < kEpsilon &&
                         std::abs(centre.rect->LocalScale().x - float_Scaling) < kEpsilon;
    // With nowhere to go, `callBack` is not called, only the two below.
    if (arrived || std::abs(distance) < kEpsilon) {
        if (moveFailedCallBack) moveFailedCallBack(centre.go, centre.index, centre.index);
        if (callBackMoveTargetEnd_) Callback{callBackMoveTargetEnd_}(centre.go, centre.index, centre.index);
        return;
    }
    // By default three slots take 0.5 + 2 * 0.05 = 0.6 seconds, and falling back to the same entry
    // takes 0.45.
    const float time =
        float_SingleMoveItemTargetTime + float_MoreItemMoveTargetTimeOffset * static_cast<float>(std::abs(slots) - 1);
    snap_ = StartRoutine(MoveWithCurveRoutine(distance, time, std::move(callBack)));
}

// Each frame shifts by the change in eased progress, against the sign of `distance`, as the strip
// goes left to bring in a slot from the right: over 300, from 0.2 to 0.5 gives Shift(-90). The
// last value is forced to 1, so the parts add up to the whole distance with any curve, and a time
// of 0 arrives in one frame.
Routine LoopList::MoveWithCurveRoutine(float distance, float time, Callback callBack) {
    isRefreshAllItem_ = true;
    float elapsed = 0;
    float covered = 0;
    while (covered < 1) {
        co_yield Wait::Frame();
        elapsed += Time::Delta();
        const float progress = elapsed < time ? elapsed / time : 1;
        const float eased = progress < 1 ? Clamp01(progress * curve.Evaluate(progress)) : 1;
        Shift(distance * (covered - eased));
        covered = eased;
    }
    ReportCentre(callBack);
    ReportCentre(callBackMoveTargetEnd_);
}

// Every slot's entry changes by the same amount, which keeps neighbours in order: from 4 to 7,
// each goes on by 3. Here -1 and -2 have no special meaning and just wrap.
void LoopList::MoveToIndexImmediately(int index) {
    if (!IsReady()) return;
    const std::int64_t change = std::int64_t{index} - Centre().index;
    for (Item& slot : itemList_) slot.index = WrapIndex(slot.index + change);
    Fill(0);
    ReportCentre(callBackMoveTargetEnd_);
    HideBeyondEnds();
}

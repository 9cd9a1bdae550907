/*
 * Derives a slot's position, tip anchor and focus mode from its column and row. `PlaceOf` is the
 * shared step. It puts an index outside 1 to 10 at slot 2, so only `GetTipCameraFocusMode` has to
 * check the index itself, to answer `None`.
 */
#include "panels/tuning/formation.h"

#include "panels/tuning/const.h"

namespace BattleAdjust::Tools {
namespace {

enum Column { kFront, kMiddle, kBack };

struct Place {
    Column column;
    int row;  // 0 is the column's second slot.
};

bool IsSlot(int index) { return index >= 1 && index <= kSlotCount; }

Place PlaceOf(int index) {
    if (!IsSlot(index)) return {kFront, 0};
    if (index <= 3) return {kFront, index - 2};
    // Slots 4 to 7 get rows -1 to 2, and 8 to 10 get rows -1 to 1.
    return index <= 7 ? Place{kMiddle, index - 5} : Place{kBack, index - 9};
}

}  // namespace

float GetHeroPosX(int index, bool isLeft) {
    // The enum's value counts the column steps, so its order matters: slot 5 is 170 + 138 = 308
    // from the centre.
    const float distance =
        Const::ShowHeroSpace / 2 + Const::ShowHeroPosSpace.x * static_cast<float>(PlaceOf(index).column);
    return Const::ShowHeroCentrePos.x + (isLeft ? -distance : distance);
}

float GetHeroPosY(int index) {
    const auto [column, row] = PlaceOf(index);
    const float shift = column == kMiddle ? Const::ShowHeroCenterLineOffset : 0;
    // Slot 7 stands at -316 - 74 + 2 * 142 = -106.
    return Const::ShowHeroCentrePos.y + shift + Const::ShowHeroPosSpace.y * static_cast<float>(row);
}

AnchorsType GetTipAnchorsType(int index, bool isLeft) {
    if (PlaceOf(index).column != kBack) return AnchorsType::Centre;
    return isLeft ? AnchorsType::Left : AnchorsType::Right;
}

BattleCameraFocusMode GetTipCameraFocusMode(int index, bool isLeft) {
    using enum BattleCameraFocusMode;
    if (!IsSlot(index)) return None;
    const auto [column, row] = PlaceOf(index);
    if (column == kMiddle) return isLeft ? Left : Right;
    if (column == kBack) return isLeft ? LeftBack : RightBack;
    if (row > 0) return isLeft ? LeftFrontUp : RightFrontUp;
    return isLeft ? LeftFront : RightFront;
}

}  // namespace BattleAdjust::Tools

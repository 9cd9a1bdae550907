#pragma once

#include "engine/base/enum.h"
#include "framework/battle/camera/battle_camera_focus_mode.h"

/// Each side has ten slots: 1 to 3 in front, 4 to 7 in the middle and 8 to 10 at the back, each column from the bottom.
namespace BattleAdjust {

using Kavel::BattleSkill::BattleCameraFocusMode;

inline constexpr int kSlotCount = 10;

enum class AnchorsType { Centre, Left, Right };
KAVEL_ENUM(AnchorsType, Centre, Left, Right)

namespace Tools {

/// An index that is no slot stands where slot 2 does.
float GetHeroPosX(int index, bool isLeft);
float GetHeroPosY(int index);
/// The tips of the back column start at its outer side, so that they stay on the screen.
AnchorsType GetTipAnchorsType(int index, bool isLeft);
/// `None` for an index that is no slot.
BattleCameraFocusMode GetTipCameraFocusMode(int index, bool isLeft);

}  // namespace Tools
}  // namespace BattleAdjust

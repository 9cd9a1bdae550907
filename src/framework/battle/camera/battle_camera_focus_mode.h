#pragma once

#include "engine/base/enum.h"

namespace Kavel::BattleSkill {

/// The part of the formation that the camera looks at. The game-logic modules know where each one is.
enum class BattleCameraFocusMode {
    None,
    Centre,
    Left = 11,
    LeftFront,
    LeftFrontUp,
    LeftBack,
    Right = 21,
    RightFront,
    RightFrontUp,
    RightBack,
};
KAVEL_ENUM(BattleCameraFocusMode, None, Centre, Left, LeftFront, LeftFrontUp, LeftBack, Right, RightFront, RightFrontUp,
           RightBack)

}  // namespace Kavel::BattleSkill

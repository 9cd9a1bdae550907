#pragma once

#include "engine/animation/curve.h"
#include "engine/base/math.h"

/// The layout of a battle, in pixels of its canvas: from the centre, y upwards.
namespace BattleAdjust::Const {

inline constexpr float ShowHeroSpace = 340;  ///< Between the two front columns.
inline constexpr Engine::Vector2 ShowHeroCentrePos{0, -316};
inline constexpr Engine::Vector2 ShowHeroPosSpace{138, 142};  ///< Between columns, and between rows.
inline constexpr float ShowHeroCenterLineOffset = -74;        ///< The middle column has four slots, and starts lower.

inline constexpr float JumpTextForceExtraY = 30;
inline constexpr float JumpTextOffsetY = 96;
inline constexpr float JumpTextCombosSpace = 0.3f;

inline constexpr float DamageTipOffsetY = 187;
inline constexpr float DamageTipTopOffsetX = 75;  ///< How far a back-row tip reaches towards the screen's edge.
inline constexpr float DamageTipSymbolSize = 32;
inline constexpr Engine::Vector2 DamageTipCombosSpace{15, 45};
inline constexpr float DamageForceExtraY = 40;
inline constexpr float DamageCombosSpace = 0.3f;
inline constexpr Engine::Vector4 CombosOffsetPoses{0, -DamageTipCombosSpace.x, 0, DamageTipCombosSpace.x};

inline constexpr float FocusNearSize = 1.05f;
inline constexpr float FocusNearStartX = 30;
inline constexpr Engine::Vector2 FocusNearOffset{15, 15};
inline constexpr float FocusGroundSize = 1.125f;
inline constexpr float FocusGroundStartX = 90;
inline constexpr Engine::Vector2 FocusGroundOffset{30, 40};

/// A straight ramp from 0 to 1.
inline Engine::Curve DefaultCure() { return Engine::Curve({{0, 0, -1, 1}, {1, 1, 1, -1}}); }

}  // namespace BattleAdjust::Const

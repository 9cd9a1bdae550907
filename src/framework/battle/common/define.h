#pragma once

#include "engine/base/math.h"

namespace Kavel::BattleSkill::Define {

inline constexpr char EDITOR_RES_DIR[] = "Assets/Editor/Kavel/Tools/BattleSkill/Res/";
/// Where the skill files are: in the main package, and for tools below the working folder.
inline constexpr char DATA_DIR[] = "Assets/DynamicRes/Data/SkillData/";
inline constexpr char DATA_PATTERNS[] = ".json";

// The formation, in layout pixels.
inline constexpr float ShowHeroSpace = 340;
inline constexpr float ShowHeroAtkOffset = 113;
inline const Engine::Vector2 ShowHeroPosSpace{-138, 142};  ///< From column to column, and from row to row.
inline constexpr float ShowHeroCenterLineOffset = -74;     ///< How far the middle column is shifted along y.

}  // namespace Kavel::BattleSkill::Define

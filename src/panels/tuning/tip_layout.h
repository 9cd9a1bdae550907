#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "panels/tuning/const.h"
#include "panels/tuning/formation.h"
#include "panels/tuning/tips.h"

/// Where the pieces of a damage tip go. From left to right they are the title image, the number and the arrow.
namespace BattleAdjust::Tools {

/// The columns take the four sideways offsets in turn; `index` is the place within a column. The anchor has no effect.
Engine::Vector2 GetCombosOffsetPos(AnchorsType anchorsType, int combosIndex, int index,
                                   const Engine::Vector4& combosOffsetPoses = Const::CombosOffsetPoses,
                                   float combosOffsetY = Const::DamageTipCombosSpace.y);

/// With a plus sign above 0.
std::string GetDamageText(std::int64_t damage);
/// 0 for a type without a title.
float GetDamageTitleImageWidth(DamageType damageType);
float GetDamageFontWidth(DamageType damageType);
float GetDamageTextWidth(DamageType damageType, std::int64_t damage);

/// The centres of the pieces within the tip of slot `index`; zero for a piece that the tip does not have.
Engine::Vector2 GetDamageImageWordPos(int index, bool isLeft, DamageType damageType, std::int64_t damage,
                                      SymbolType symbolType);
Engine::Vector2 GetDamageSymbolWordPos(int index, bool isLeft, DamageType damageType, std::int64_t damage,
                                       SymbolType symbolType);
/// Also logs the three widths.
Engine::Vector2 GetDamageTextPos(int index, bool isLeft, DamageType damageType, std::int64_t damage,
                                 SymbolType symbolType);

/// From hexadecimal digits, which come with their "#" if `stayPrefix`. White for a text that is empty or no colour.
Engine::Color GetParseColor(std::string_view colorStr, bool stayPrefix = false);

}  // namespace BattleAdjust::Tools

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/fields.h"

/// The scripts that the damage and jump-text panels play.
namespace BattleAdjust {

enum class DamageType { Normal = 1, BeRestrain, Poison, Cure, DoubleHit, Restrain, WeakHit, Absorb };
KAVEL_ENUM(DamageType, Normal, BeRestrain, Poison, Cure, DoubleHit, Restrain, WeakHit, Absorb)

enum class JumpTextType { Normal = 1, Yuan, YuanOutLine, FZ, FZOutLine };
KAVEL_ENUM(JumpTextType, Normal, Yuan, YuanOutLine, FZ, FZOutLine)

enum class ShakeType { None, Normal, Small, Big };
KAVEL_ENUM(ShakeType, None, Normal, Small, Big)

/// The arrow behind a damage number; `Normal` is none.
enum class SymbolType { Normal, Up, Down };
KAVEL_ENUM(SymbolType, Normal, Up, Down)

struct DamageInfo {
    float time = 0;       ///< Seconds after the start of the run.
    int combosIndex = 0;  ///< Tips with the same index form one column.
    DamageType damageType = DamageType::Normal;
    std::int64_t damageValue = -1000;
    SymbolType symbolType = SymbolType::Normal;

    KAVEL_FIELDS(DamageInfo, time, combosIndex, damageType, damageValue, symbolType)

    DamageInfo Clone() const { return *this; }
};

struct DamageData {
    bool isLeft = true;
    int posIndex = 2;
    std::vector<DamageInfo> Infos;

    KAVEL_FIELDS(DamageData, isLeft, posIndex, Infos)
};

struct JumpTextInfo {
    float time = 0;
    int combosIndex = 0;
    JumpTextType jumpTextType = JumpTextType::Normal;
    std::string textContent = "提示";
    std::string fontColorString = "dbe7f3";  ///< Colours have no "#".
    int outLineSize = 0;                     ///< The panel does not apply it.
    std::string outLineColorString = "000000";

    KAVEL_FIELDS(JumpTextInfo, time, combosIndex, jumpTextType, textContent, fontColorString, outLineSize,
                 outLineColorString)

    JumpTextInfo Clone() const { return *this; }
};

struct JumpTextData {
    bool isLeft = true;
    int posIndex = 2;
    std::vector<JumpTextInfo> Infos;

    KAVEL_FIELDS(JumpTextData, isLeft, posIndex, Infos)
};

}  // namespace BattleAdjust

#pragma once

#include <string>

#include "engine/base/math.h"

/// The background of a battle map has a layer for each far level, from 1 on.
namespace BattleAdjust {

inline constexpr int kFirstMapId = 10001;
inline constexpr int kLastMapId = 10024;
inline constexpr int kFarLevelCount = 4;

namespace Tools {

/// Below the UI folder, and without the extension that `GetMapEndMark` gives.
std::string GetMapPath(int id, int farLv);
std::string GetMapEndMark(int id, int farLv);
std::string GetMapMatPath(int mapId, int farLv);

/// An unknown map is laid out as the first one is.
Engine::Vector2 GetMapBgPos(int id, int farLv);
Engine::Vector2 GetMapBgSize(int id, int farLv);

}  // namespace Tools
}  // namespace BattleAdjust

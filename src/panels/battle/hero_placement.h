#pragma once

#include "engine/scene/rect_transform.h"
#include "panels/tuning/formation.h"

namespace Panels {

/// Heroes are drawn facing right, so those of the right side are mirrored.
inline Engine::Vector3 SideScale(bool isLeft) { return {isLeft ? 1 : -1, 1, 1}; }

inline void PlaceHero(Engine::RectTransform& hero, int posIndex, bool isLeft) {
    using namespace BattleAdjust::Tools;
    hero.SetAnchoredPosition({GetHeroPosX(posIndex, isLeft), GetHeroPosY(posIndex)});
    hero.SetLocalScale(SideScale(isLeft));
}

/// For a child of a hero. It undoes the hero's mirroring, so that the bar reads the same way on both sides.
inline void PlaceHpBar(Engine::RectTransform& bar, bool isLeft) {
    bar.SetAnchoredPosition({isLeft ? -60 : 60, 180});
    bar.SetLocalScale(SideScale(isLeft));
}

}  // namespace Panels

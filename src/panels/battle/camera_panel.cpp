/*
 * Fills a battle map with dummy heroes. Start hides the originals, brings the map up to date and
 * then respawns, which destroys the earlier dummies and builds one for each entry of
 * jackstrawInfos. Each HP bar is a child of its hero, so it is destroyed along with it.
 */
#include "panels/battle/camera_panel.h"

#include "panels/battle/hero_placement.h"
#include "panels/tuning/activation.h"
#include "panels/tuning/maps.h"

using namespace Engine;
using namespace BattleAdjust;

namespace Panels {

CameraPanel::CameraPanel() : MapPanel(kFirstMapId, {1, 0.92156863f, 0.015686275f, 1}) {}

void CameraPanel::Start() {
    for (const auto& original : {tempBattleJumpTextGo, tempBattleDamageTipGo, tempBattleHpGo, heroGo}) {
        Tools::SetGameObjActive(original, false);
    }
    CheckRefresh();
    RespawnHeroes();
}

void CameraPanel::SpawnHero(const HeroInfo& heroInfo) {
    const auto content = Tools::LoadHeroAsset(heroInfo.heroModelId, heroAssets_);
    if (!content) return;
    const Ref<SceneObject> hero = heroGos_.emplace_back(content->Instantiate(heroGo->GetTransform().Parent()));
    PlaceHero(*hero->GetRectTransform(), heroInfo.posIndex, heroInfo.isLeft);

    const Ref<SceneObject> bar = Instantiate(tempBattleHpGo, hero->GetTransform());
    // Its original was hidden in Start, so the copy is switched on explicitly.
    bar->SetActive(true);
    PlaceHpBar(*bar->GetRectTransform(), heroInfo.isLeft);
}

void CameraPanel::RespawnHeroes() {
    // At once, or both the old and the new would be drawn in this frame.
    for (const auto& hero : std::exchange(heroGos_, {})) DestroyImmediate(hero);
    for (const HeroInfo& info : jackstrawInfos) SpawnHero(info);
}

// The last id is four past the first, which makes exactly one row.
void CameraPanel::DrawMapRow() { DrawMapButtons(kFirstMapId + kMapsPerRow - 1); }

}  // namespace Panels

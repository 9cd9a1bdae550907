#pragma once

#include <vector>

#include "panels/battle/map_panel.h"

namespace Panels {

/// What the two camera panels share: a map with dummy heroes on its slots.
class CameraPanel : public MapPanel {
public:
    struct HeroInfo {
        bool isLeft = false;
        int posIndex = 2;
        int heroModelId = 130405;

        KAVEL_FIELDS(HeroInfo, isLeft, posIndex, heroModelId)
    };

    /// The panel hides these four. The dummies go beside `heroGo`, each with a copy of the HP bar.
    Engine::Ref<Engine::SceneObject> heroGo, tempBattleJumpTextGo, tempBattleDamageTipGo, tempBattleHpGo;
    std::vector<HeroInfo> jackstrawInfos;

    KAVEL_FIELDS(CameraPanel, heroGo, tempBattleJumpTextGo, tempBattleDamageTipGo, tempBattleHpGo, jackstrawInfos)

    /// For the scene to fill before the panel starts.
    BattleAdjust::HeroCache& HeroAssets() { return heroAssets_; }

    /// Does nothing for a hero whose template is not cached.
    void SpawnHero(const HeroInfo& heroInfo);

protected:
    static constexpr float kSpaceBeforeStop = 20;

    CameraPanel();

    void Start() override;
    void RespawnHeroes();
    void DrawMapRow();

private:
    BattleAdjust::HeroCache heroAssets_;
    std::vector<Engine::Ref<Engine::SceneObject>> heroGos_;
};

}  // namespace Panels

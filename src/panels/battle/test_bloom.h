#pragma once

#include <vector>

#include "engine/animation/skeleton/skeleton_graphic.h"
#include "panels/battle/map_panel.h"

/// Shows any battle map behind a pet, heroes and a boss, with their glow materials or without.
class TestBloom : public Panels::MapPanel {
public:
    TestBloom() : MapPanel(kSavedMapId, {0.5f, 0.5f, 0.5f, 1}) {}

    Engine::Ref<Engine::SkeletonGraphic> petSG;
    std::vector<Engine::Ref<Engine::SkeletonGraphic>> heroSGs;
    Engine::Ref<Engine::SkeletonGraphic> bossSG;
    std::vector<std::shared_ptr<Engine::Material>> materials;  ///< The glow of the pet, of every hero and of the boss.
    bool limitBloom = false;                                   ///< Takes all glow off.

    KAVEL_FIELDS(TestBloom, petSG, heroSGs, bossSG, materials, limitBloom)

    /// The glow of the maps' layers, for the scene to fill before the panel starts.
    BattleAdjust::MaterialCache& Mats() { return mats_; }

    void CheckRefresh() override;

private:
    void Start() override { CheckRefresh(); }
    void OnGui() override;

    /// None while the glow is off.
    std::shared_ptr<Engine::Material> Glow(std::size_t index) const;

    BattleAdjust::MaterialCache mats_;
    bool shownLimitBloom_ = false;
};

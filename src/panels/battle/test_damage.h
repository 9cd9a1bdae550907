#pragma once

#include "panels/battle/tip_panel.h"
#include "panels/tuning/tips.h"

/// Plays damage tips in their eight styles, stacked in combo columns.
class TestDamage : public Panels::TipPanel {
public:
    TestDamage() : TipPanel(20, 0.2f) {}

    /// The sideways step of the combo columns, and how far a new tip pushes the other columns up.
    Engine::Vector2 damageTipCombosSpace{20, 30};
    BattleAdjust::DamageData damageData;

    KAVEL_FIELDS(TestDamage, damageTipCombosSpace, damageData)

private:
    Script MakeScript() const override;
    void OnHeroPlaced() override;
};

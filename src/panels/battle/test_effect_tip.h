#pragma once

#include "panels/battle/tip_panel.h"
#include "panels/tuning/const.h"
#include "panels/tuning/tips.h"

/// Plays jump texts: short coloured words, some with an outline.
class TestEffectTip : public Panels::TipPanel {
public:
    TestEffectTip() : TipPanel(BattleAdjust::Const::JumpTextForceExtraY, BattleAdjust::Const::JumpTextCombosSpace) {}

    float jumpTextOffsetY = BattleAdjust::Const::JumpTextOffsetY;  ///< Above the hero.
    BattleAdjust::JumpTextData jumpTextData;

    KAVEL_FIELDS(TestEffectTip, jumpTextOffsetY, jumpTextData)

private:
    void Start() override;
    Script MakeScript() const override;
};

/*
 * Compares a scene with and without its glow materials. The toggle changes limitBloom and the map
 * buttons change mapId; both lead to CheckRefresh, which applies map and materials again if either
 * differs from what is shown.
 */
#include "panels/battle/test_bloom.h"

#include "panels/big_buttons.h"
#include "panels/tuning/maps.h"

using namespace Engine;
using namespace BattleAdjust;
using Panels::BigButtons;

KAVEL_REGISTER(TestBloom)

void TestBloom::CheckRefresh() {
    if (IsMapShown() && limitBloom == shownLimitBloom_) return;
    ShowMap(true);
    for (int level = 1; level <= kFarLevelCount; ++level) {
        if (limitBloom) {
            Layer(level).SetMaterial(nullptr);
        } else {
            Tools::SetImageMat(Layer(level), Tools::GetMapMatPath(mapId, level), mats_);
        }
    }
    petSG->SetMaterial(Glow(0));
    for (const auto& hero : heroSGs) hero->SetMaterial(Glow(1));
    bossSG->SetMaterial(Glow(2));
    shownLimitBloom_ = limitBloom;
}

std::shared_ptr<Material> TestBloom::Glow(std::size_t index) const {
    // Comes before the range check, so `materials` may be empty while the glow is off.
    if (limitBloom) return nullptr;
    if (index >= materials.size()) throw IndexError(Format("'{0}' needs three materials", Name()));
    return materials[index];
}

void TestBloom::OnGui() {
    const BigButtons buttons;
    if (BigButtons::Draw(limitBloom ? "开" : "关")) {
        limitBloom = !limitBloom;
        CheckRefresh();
    }
    DrawMapButtons(kLastMapId);
}

/*
 * Takes the scene references and the skill when the panel opens, and keeps the canvas's sort list.
 * `Enter` has to come before `AddSort`, which uses the references without a check.
 */
#include "framework/battle/panel/skill_show_panel.h"

#include <algorithm>

#include "engine/base/errors.h"

using namespace Engine;

namespace Kavel::BattleSkill {

KAVEL_REGISTER(SkillShowPanelMono)
KAVEL_REGISTER(PlaySkillShow)

void SkillShowPanel::Enter(Ref<SceneObject> obj, const PanelArgs& args) {
    Panel::Enter(obj, args);
    sceneRefs_ = obj->GetComponent<SkillShowPanelMono>();
    if (args.empty()) throw MissingArgumentError("args");
    // The pointer form gives null for another type instead of throwing. The type must match
    // exactly, so a raw pointer or a `shared_ptr<const SkillData>` counts as no skill.
    const auto* skill = std::any_cast<std::shared_ptr<SkillData>>(&args.front());
    skillData_ = skill != nullptr ? *skill : nullptr;
    sceneRefs_->heroSortCom->_nodeSorts.clear();
}

void SkillShowPanel::AddSort(int offset, Ref<Transform> tr, bool isUI) {
    if (!tr || !tr->Owner().ActiveInHierarchy()) return;
    SortCanvasChildOrder& sorter = *sceneRefs_->heroSortCom;
    auto& list = sorter._nodeSorts;
    const auto listed = std::ranges::find_if(list, [&](const auto& entry) { return entry.nodeTr == tr; });
    (listed != list.end() ? *listed : list.emplace_back()) = {tr, offset, isUI};
    sorter.SortOrderAndAndCanvas();
}

}  // namespace Kavel::BattleSkill

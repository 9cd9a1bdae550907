#include "framework/battle/skill/skill_data.h"
#include "fuzz.h"

using Kavel::BattleSkill::SkillData;

/// Whatever reads as a skill can be listed, copied and saved, and what is saved reads again.
void Fuzz(std::string_view input) {
    const auto skill = SkillData::Deserialize("fuzzed.json", input);
    if (!skill || !skill->movementData) return;
    SkillData::GetSkillDataAssets(skill.get());
    SkillData::GetSkillDataActorNodes(skill.get());
    SkillData::GetNoBackSkill(skill.get());
    skill->IsSame(skill->Clone().get());
    const auto again = SkillData::Deserialize("saved.json", skill->ToJson().Dump());
    Require(again && again->movementData && again->movementData->events.size() == skill->movementData->events.size());
}

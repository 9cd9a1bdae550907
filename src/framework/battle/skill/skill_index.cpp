// The store of skill files, and its index.
#include "framework/battle/skill/skill_index.h"

#include <filesystem>
#include <set>

#include "engine/base/console.h"
#include "engine/base/errors.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "framework/battle/common/tools.h"
#include "framework/battle/events/actor_ani_event.h"
#include "framework/battle/events/audio_event.h"
#include "framework/battle/events/play_effect_event.h"
#include "framework/battle/skill/skill_data.h"

using namespace Engine;

namespace Kavel::BattleSkill {
namespace {

using Texts = std::vector<std::string>;

// The prefix marks the kind of an asset entry, so one list can hold both kinds and `Mark` can
// split them again. Entries are built and parsed with the same constants.
constexpr char kEffect[] = "Effect:";
constexpr char kSound[] = "Sound:";
// Names that `GetSkillDataActorNodes` leaves out of the index. The comparison is exact, so "root"
// and "Root" each need an entry.
constexpr std::string_view kStandardNodes[] = {"OverHead", "root", "Center", "ef_3", "ef_2",
                                               "ef_1",     "c1",   "Root",   "pao2", "pao1"};

// The search is linear and keeps the order of first appearance, so the same events give the same
// text in the index.
void AddOnce(Texts& list, std::string text) {
    if (std::ranges::find(list, text) == list.end()) list.push_back(std::move(text));
}

// The pointers belong to the skill's events and hold only while its movement data lives. A null
// skill or missing movement data gives an empty list, which spares the callers a check. The cast
// also matches derived kinds, and drops null events.
template <class Kind>
std::vector<const Kind*> EventsOf(const SkillData* skill) {
    std::vector<const Kind*> found;
    if (skill == nullptr || !skill->movementData) return found;
    for (const auto& event : skill->movementData->events) {
        if (const auto* match = dynamic_cast<const Kind*>(event.get())) found.push_back(match);
    }
    return found;
}

// Reads `movementData` unchecked, so call it only for a skill that has some; `GetSkillDataAssets`
// does so from inside its event loop. A path "Assets/DynamicRes/Prefabs/Effect/a/b.prefab" becomes
// "Effect:a/b".
std::string EffectEntry(const SkillData& skill, const std::string& name) {
    const std::string path = Tools::GetHeroEffectContentObjectPath(skill.actorId, name, skill.movementData->atk_type);
    return kEffect + Replace(Replace(path, "Assets/DynamicRes/Prefabs/Effect/", ""), ".prefab", "");
}

// With the prefix "Sound:", the entries "Effect:a", "Sound:b" and "Sound:c" give "b;c".
std::string JoinKind(const Texts& entries, std::string_view prefix) {
    Texts names;
    for (const std::string& entry : entries) {
        if (entry.starts_with(prefix)) AddOnce(names, entry.substr(prefix.size()));
    }
    return Join(names, ";");
}

}  // namespace

// A skill 7 with all three types at 1, the effect "a", the sounds "b" and "c" and the node "n1"
// gives "7,1,1,1,effect:a|sound:b;c|actorNode:n1".
std::string BattleSkillData_SetJson::SingleInfo::Mark() const {
    return Format("{0},{1},{2},{3},effect:{4}|sound:{5}|actorNode:{6}", id, atk_type, skillUsefulCamp_type,
                  skillTargetChoice_type, JoinKind(asssetPaths, kEffect), JoinKind(asssetPaths, kSound),
                  Join(actorNodes, ";"));
}

// `ReadData` finds the file again by this name: it wants the same suffix, and a positive number
// before the first dot.
void SkillData::SaveData() const {
    Tools::WriteStringFile(Format("{0}{1}{2}", Define::DATA_DIR, id, Define::DATA_PATTERNS), ToJson().Dump());
}

SkillData::List SkillData::ReadData() {
    if (!std::filesystem::is_directory(Define::DATA_DIR)) return {};
    // Directory iteration has no fixed order, so the set sorts the paths. They sort as text: 1001
    // comes before 999.
    std::set<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(Define::DATA_DIR)) {
        const std::string name = entry.path().filename();
        if (entry.is_regular_file() && name.ends_with(Define::DATA_PATTERNS) &&
            Kavel::Tools::StrToInt(name.substr(0, name.find('.'))) > 0) {
            paths.insert(Define::DATA_DIR + name);
        }
    }
    List skills;
    for (const std::string& path : paths) {
        // A file that yields no skill is passed over, and the others still load.
        if (auto skill = Deserialize(path, ReadTextFile(path))) skills.push_back(std::move(skill));
    }
    return skills;
}

// An empty list returns early, so it leaves an existing index as it is instead of emptying it.
void SkillData::SaveSetJsonData(const List& skillDatas) {
    if (skillDatas.empty() || !std::filesystem::is_directory(Define::DATA_DIR)) return;
    BattleSkillData_SetJson index;
    for (const auto& skill : skillDatas) {
        // The file is written only after the loop, so one incomplete skill stops the whole index
        // and leaves the old one in place.
        if (!skill || !skill->movementData) throw MissingArgumentError("movementData");
        const SkillMovementData& movement = *skill->movementData;
        const BattleSkillData_SetJson::SingleInfo info{.id = skill->id,
                                                       .atk_type = movement.atk_type,
                                                       .skillUsefulCamp_type = movement.skillUsefulCamp_type,
                                                       .skillTargetChoice_type = movement.skillTargetChoice_type,
                                                       .asssetPaths = GetSkillDataAssets(skill.get()),
                                                       .actorNodes = GetSkillDataActorNodes(skill.get())};
        index.infos.push_back(info.Mark());
        // The warning is only printed; the skill is in the index already.
        if (const std::string warning = GetNoBackSkill(skill.get()); !warning.empty()) Console::Warning(warning);
    }
    const Json json = Json::Object{{"infos", Json::Array(index.infos.begin(), index.infos.end())}};
    Tools::WriteStringFile(JoinPath(Define::DATA_DIR, "Set/set.json"), json.Dump());
}

Texts SkillData::GetSkillDataAssets(const SkillData* skillData) {
    Texts assets;
    for (const BaseEvent* event : EventsOf<BaseEvent>(skillData)) {
        if (const auto* effect = dynamic_cast<const PlayEffectEvent*>(event)) {
            // The reversed effect is listed besides the normal one, not in its place.
            if (EffectReversedType{effect->reversedType} == EffectReversedType::UseReversedEffect &&
                !effect->reversedEffectName.empty()) {
                AddOnce(assets, EffectEntry(*skillData, effect->reversedEffectName));
            }
            AddOnce(assets, EffectEntry(*skillData, effect->effectName));
        } else if (const auto* audio = dynamic_cast<const AudioEvent*>(event); audio && !audio->audioName.empty()) {
            AddOnce(assets, kSound + audio->audioName);
        }
    }
    return assets;
}

Texts SkillData::GetSkillDataActorNodes(const SkillData* skillData) {
    Texts nodes;
    for (const PlayEffectEvent* effect : EventsOf<PlayEffectEvent>(skillData)) {
        const NodeType owner{effect->nodeType};
        const bool standard = std::ranges::find(kStandardNodes, effect->nodeName) != std::end(kStandardNodes);
        if ((owner == NodeType::Use || owner == NodeType::Effect) && !effect->nodeName.empty() && !standard)
            AddOnce(nodes, effect->nodeName);
    }
    return nodes;
}

// Counts the attacker's moves out and back, and gives an empty text if the returns are at least as
// many. Skill 12 with two moves and one return gives "12_2_1". A null skill counts 0 and 0, so its
// id is never read.
std::string SkillData::GetNoBackSkill(const SkillData* skillData) {
    using enum ActorMoveTargetType;
    int moves = 0;
    int backs = 0;
    for (const ActorAniEvent* event : EventsOf<ActorAniEvent>(skillData)) {
        const ActorMoveTargetType target{event->moveTargetType};
        // The range test rests on the order of the enumerators: moving one across either end
        // changes which events count. `Back` too is counted only inside the range.
        if (ActorType{event->actorType} != ActorType::Atk || target < Target || target > MoveFirstTargetCentre)
            continue;
        ++(target == Back ? backs : moves);
    }
    return backs >= moves ? "" : Format("{0}_{1}_{2}", skillData->id, moves, backs);
}

}  // namespace Kavel::BattleSkill

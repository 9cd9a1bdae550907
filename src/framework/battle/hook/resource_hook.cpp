/*
 * Loads the hook settings into lookup maps and answers which id, animation or node to use in place
 * of another. `Init` publishes an instance and starts `LoadConfig`, which fills the name maps,
 * waits for the file, and then merges each hero's tables into maps shared by all heroes. Lookups
 * made before that wait ends find the names but not yet the ids. The free functions at the end try
 * the name as given first and turn to the published instance only when that fails.
 */
#include "framework/battle/hook/resource_hook.h"

#include "engine/animation/skeleton/skeleton_graphic.h"
#include "engine/base/errors.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "framework/startup/modules/global_script.h"

using namespace Engine;

namespace Kavel::KavelHeroResourceHook {
namespace {

constinit std::shared_ptr<ResourceHook> published;

const ResourceHook& Published() {
    if (!published) throw InvalidOperationError("The hero resource hook has not been created");
    return *published;
}

// Keys must be unique across all heroes, not just within one. `emplace` leaves an existing entry
// as it was, so the first hero's value stays when the second one throws.
template <class Key, class Value>
void AddOnce(std::map<Key, Value>& map, const Key& key, const Value& value, std::string_view section) {
    const std::string label = Format("HookSetting.json->{0}", section);
    ResourceHook::CheckMapKey(map, key, label);
    if (!map.emplace(key, value).second) throw FormatError(Format("{0}: '{1}' is there twice", label, key));
}

void AddId(ResourceHook::IdMap& map, const std::string& key, int value, std::string_view section) {
    const auto id = ParseNumber<int>(key);
    if (!id) throw FormatError(Format("HookSetting.json->{0}: '{1}' is no id", section, key));
    AddOnce(map, *id, value, section);
}

void AddIds(ResourceHook::IdMap& map, const HeroHookData::IdTable& ids, std::string_view section) {
    for (const auto& [key, value] : ids) AddId(map, key, value, section);
}

}  // namespace

std::shared_ptr<ResourceHook> ResourceHook::instance() { return published; }

// Not a coroutine itself, so the new instance is published by the call, before the task is
// awaited. A further call replaces the instance, while holders of the old pointer keep the old
// one.
Task<> ResourceHook::Init() {
    published = std::make_shared<ResourceHook>();
    return published->LoadConfig();
}

Task<std::shared_ptr<ResourceHook>> ResourceHook::GetInstance() {
    // If loading throws, the exception reaches this caller, but the instance stays published.
    // Later calls then return it without another attempt.
    if (!published) co_await Init();
    co_return published;
}

Task<> ResourceHook::LoadConfig() {
    // The flag is set before the first wait, so a second call returns at once instead of waiting
    // for the ids. A failure does not reset it.
    if (std::exchange(loadStarted_, true)) co_return;
    // Keeps the object alive across the wait, since another `Init` may drop the published pointer
    // meanwhile. It throws `std::bad_weak_ptr` if no `shared_ptr` owns the object.
    const auto keepAlive = shared_from_this();
    FillNames();

    const auto bytes = co_await Framework::GlobalScript::LoadBytes(path_hoot_setting_dynamicRes);
    if (!bytes) throw ContentError(path_hoot_setting_dynamicRes + " could not be loaded");
    const Json heroes = Json::Parse(AsText(*bytes));
    for (const Json& element : heroes.Items()) {
        // A hero that can't be read is skipped, but an exception from `AddHero` ends the load, and
        // the heroes after it are not added.
        if (const auto hero = HeroHookData::Deserialize(element)) AddHero(*hero);
    }
}

void ResourceHook::FillNames() {
    using namespace Define;
    hookAnimationMap_train = {{IdleAniName, TrainIdleAniName},
                              {IdleAniName2, TrainIdleAniName},
                              {HitAniName, TrainHitAniName},
                              {WinAniName, TrainWinAniName},
                              {WalkAniNAme, TrainWalkAniName},
                              {RunAniNAme, TrainRunAniName},
                              {BattleIdleAniNAme, TrainBattleIdleAniName}};
    hookAnimationMap_pellar = {{IdleAniName, PellarIdleAniName},
                               {IdleAniName2, PellarIdleAniName},
                               {HitAniName, PellarHitAniName},
                               {WinAniName, PellarWinAniName},
                               {WalkAniNAme, PellarWalkAniName},
                               {RunAniNAme, PellarRunAniName},
                               {BattleIdleAniNAme, PellarBattleIdleAniName}};
    // Several old nodes share a new one: "root", "origin" and "ef_3" all become "Root".
    hookNodeNameMap = {{"root", NewRootNodeName}, {"center", NewCenterNodeName}, {"origin", NewRootNodeName},
                       {"ef_1", NewEf1NodeName},  {"ef_2", NewCenterNodeName},   {"ef_3", NewRootNodeName}};
}

// The hero's own id goes in first, so a repeated hero throws before any of its tables are merged.
// A clash further down leaves the earlier sections in place.
void ResourceHook::AddHero(const HeroHookData& hero) {
    AddOnce(hookHeroMap, hero.heroId, hero, "heroId");
    for (const auto& [key, value] : hero.spineBattle) {
        AddId(hookBattleSpineMap, key, value, "spineBattle");
        // Records the replacement, not the id replaced. With 5 and 6 both mapped to 9,
        // `HasBattleSpineScale` is true for 5 and 6, and `IsHookSpineId` for 9. Sharing a
        // replacement is allowed.
        hookSpineId.insert(value);
    }
    AddIds(hookUISpineMap, hero.spineUI, "spineUI");
    AddIds(hookSkillMap, hero.skill, "skill");
    for (const auto& [id, scaled] : hero.effectScale) AddOnce(hookEffectDirMap, id, scaled, "effectDir");
    AddIds(hookCharacterSmallMap, hero.characterSmall, "characterSmall");
    AddIds(hookCharacterBigMap, hero.characterBig, "characterBig");
    AddIds(hookHeroHeadMap, hero.heroHead, "heroHead");
}

// Takes a single step and does not follow chains: with 1 mapped to 2 and 2 to 3, 1 gives 2.
int ResourceHook::Mapped(const IdMap& map, int id) {
    const auto found = map.find(id);
    return found != map.end() ? found->second : id;
}

bool ResourceHook::HasEffectScale(std::string_view assetPath) const {
    constexpr std::string_view kFolder = "SkillTemp/";
    // Each round cuts the path after the folder found, so the next search starts there. In
    // "SkillTemp/abc/SkillTemp/12/x" the first match has no digits and is passed over, and the
    // second yields 12. "SkillTemp/12" without a closing slash gives false.
    for (std::size_t at = 0; (at = assetPath.find(kFolder)) != assetPath.npos;) {
        assetPath.remove_prefix(at + kFolder.size());
        const std::size_t digits = assetPath.find_first_not_of("0123456789");
        if (digits == 0 || digits == assetPath.npos || assetPath[digits] != '/') continue;
        const auto id = ParseNumber<int>(assetPath.substr(0, digits));
        // The first numbered folder decides, even if its number does not parse as an int.
        return id && HasEffectScale(*id);
    }
    return false;
}

std::string ResourceHook::GetHookAnimation(std::string_view aniName, const Skeleton& skeleton) const {
    // The train scheme is tried first. A counterpart counts only if the skeleton has it, so "hit"
    // becomes "Damage" where that exists. The name returned at the end may be missing from the
    // skeleton too.
    for (const NameMap* scheme : {&hookAnimationMap_train, &hookAnimationMap_pellar}) {
        const auto found = scheme->find(aniName);
        if (found != scheme->end() && skeleton.Data().FindAnimation(found->second) != nullptr) return found->second;
    }
    return std::string(aniName);
}

std::string ResourceHook::GetHookAnimation(std::string_view aniName, SkeletonGraphic& graphic) const {
    return GetHookAnimation(aniName, graphic.GetSkeleton());
}

// Expects the name after translation: "Damage" with a duration of 0 gives 0.15, while "hit" with 0
// stays 0.
float ResourceHook::GetHookDuration(std::string_view aniName, float duration) {
    return duration <= 0 && aniName == Define::TrainHitAniName ? 0.15f : duration;
}

std::string ResourceHook::GetHookNodeName(std::string_view nodeName) const {
    const auto found = hookNodeNameMap.find(nodeName);
    return found != hookNodeNameMap.end() ? found->second : std::string(nodeName);
}

std::string OwnOrHookAnimation(std::string_view aniName, const Skeleton& skeleton) {
    // The skeleton's own animation wins here, whereas `GetHookAnimation` prefers a counterpart.
    // With both "idle" and "Idle" present, "idle" stays "idle".
    if (skeleton.Data().FindAnimation(aniName) != nullptr) return std::string(aniName);
    return Published().GetHookAnimation(aniName, skeleton);
}

}  // namespace Kavel::KavelHeroResourceHook

Ref<Transform> Kavel::Tools::GetNodeInEditor(Ref<Transform> tr, std::string_view nodeName) {
    if (nodeName.empty()) return tr;
    const auto find = [&](std::string_view name) {
        Ref<Transform> found;
        tr->Owner().Walk(true, [&](SceneObject& object) {
            if (object.Name() == name) found = object.GetTransform();
            // False ends the walk at the first match.
            return !found;
        });
        return found;
    };
    const Ref<Transform> node = find(nodeName);
    // Throws `InvalidOperationError` if the name is not found and no hook is published. A name
    // without a mapping is searched for a second time, with the same result.
    return node ? node : find(KavelHeroResourceHook::Published().GetHookNodeName(nodeName));
}

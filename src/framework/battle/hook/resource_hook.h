#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "engine/scene/transform.h"
#include "framework/battle/hook/define.h"
#include "framework/battle/hook/hero_hook_data.h"

namespace Engine {
class Skeleton;
class SkeletonGraphic;
}  // namespace Engine

namespace Kavel::KavelHeroResourceHook {

/// Says which id or name to use in place of another, for heroes that borrow resources or come from another rig scheme.
/// A lookup gives its input back when nothing is mapped. Held by `std::shared_ptr`. Main thread only.
class ResourceHook : public std::enable_shared_from_this<ResourceHook> {
public:
    using IdMap = std::map<int, int>;
    using NameMap = std::map<std::string, std::string, std::less<>>;

    std::string path_hoot_setting_editor = "Assets/DynamicRes/Data/SkillData/Hook/HookSetting.json";
    std::string path_hoot_setting_dynamicRes = "Data/SkillData/Hook/HookSetting.json";
    std::map<std::string, HeroHookData> hookHeroMap;
    IdMap hookBattleSpineMap, hookUISpineMap, hookSkillMap;
    std::map<int, bool> hookEffectDirMap;
    IdMap hookCharacterSmallMap, hookCharacterBigMap, hookHeroHeadMap;
    NameMap hookAnimationMap_train, hookAnimationMap_pellar, hookNodeNameMap;
    std::set<int> hookSpineId;  ///< The battle skeletons that stand in for others.

    /// Null until `Init` or `GetInstance` has been called.
    static std::shared_ptr<ResourceHook> instance();
    /// Publishes a new instance at once, and ends when that has loaded.
    static Engine::Task<> Init();
    /// The published instance at once, even while it loads; without one, as `Init`.
    static Engine::Task<std::shared_ptr<ResourceHook>> GetInstance();

    /// Once for each instance. The names are there at once; the ids come from the default package. After a failure
    /// the maps keep what they got before it.
    Engine::Task<> LoadConfig();

    int GetSkillShowSet(int skillSetId) const { return Mapped(hookSkillMap, skillSetId); }
    int GetSpineBattleShowSet(int spineId) const { return Mapped(hookBattleSpineMap, spineId); }
    int GetSpineUIShowSet(int spineId) const { return Mapped(hookUISpineMap, spineId); }
    // These three give the id to use, too.
    int HasCharacterSmallHook(int spineId) const { return Mapped(hookCharacterSmallMap, spineId); }
    int HasCharacterBigHook(int spineId) const { return Mapped(hookCharacterBigMap, spineId); }
    int HasHeroHeadHook(int spineId) const { return Mapped(hookHeroHeadMap, spineId); }

    bool HasEffectScale(int spineId) const { return hookEffectDirMap.contains(spineId); }
    /// By the first "SkillTemp/<digits>/" in the path.
    bool HasEffectScale(std::string_view assetPath) const;
    bool HasBattleSpineScale(int spineId) const { return hookBattleSpineMap.contains(spineId); }
    bool IsHookSpineId(int spineId) const { return hookSpineId.contains(spineId); }
    static float GetBattleSpineScale(int /*spineId*/) { return 1; }
    static float GetBattleEffectScale() { return 50; }
    static float GetUiSpineScale() { return 1.2f; }

    /// The animation's name in the first rig scheme under which the skeleton has it.
    std::string GetHookAnimation(std::string_view aniName, const Engine::Skeleton& skeleton) const;
    std::string GetHookAnimation(std::string_view aniName, Engine::SkeletonGraphic& graphic) const;
    /// The train rigs' hit animation is a single pose, which is held for a moment.
    static float GetHookDuration(std::string_view aniName, float duration);
    std::string GetHookNodeName(std::string_view nodeName) const;

    /// Sees each key before it is added. It checks nothing: the insertion itself refuses a repeated key.
    template <class Key, class Value>
    static void CheckMapKey(const std::map<Key, Value>& /*map*/, const Key& /*key*/, std::string_view /*message*/) {}

private:
    static int Mapped(const IdMap& map, int id);

    void FillNames();
    void AddHero(const HeroHookData& hero);

    bool loadStarted_ = false;
};

/// The name itself where the skeleton has that animation, else the published hook's. Throws `InvalidOperationError`
/// when it needs the hook and there is none.
std::string OwnOrHookAnimation(std::string_view aniName, const Engine::Skeleton& skeleton);

}  // namespace Kavel::KavelHeroResourceHook

namespace Kavel::Tools {

/// The first node of that name at or below `tr`, active or not; failing that, the first of the name that the resource
/// hook gives for it. No name means `tr` itself.
Engine::Ref<Engine::Transform> GetNodeInEditor(Engine::Ref<Engine::Transform> tr, std::string_view nodeName);

}  // namespace Kavel::Tools

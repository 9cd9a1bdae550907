#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/battle/events/base_event.h"

namespace Kavel::BattleSkill {

/// The timeline of a skill show. It owns its events.
struct SkillMovementData {
    int id = 0;
    int atk_type = 1;                ///< An `AtkType`.
    int skillUsefulCamp_type = 1;    ///< A `SkillUsefulCampType`.
    int skillTargetChoice_type = 1;  ///< A `SkillTargetChoiceType`.
    float totalTime = 0;
    bool skillHasMask = false;
    int skillShowHideHp = 0;
    int skillUIShowHide = 0;
    float maskStopTime = 0;
    std::vector<std::unique_ptr<BaseEvent>> events;  ///< In the file's order, which need not be that of time.

    KAVEL_FIELDS(SkillMovementData, id, atk_type, skillUsefulCamp_type, skillTargetChoice_type, totalTime, skillHasMask,
                 skillShowHideHp, skillUIShowHide, maskStopTime)

    /// Null without a node, or after a logged failure.
    static std::unique_ptr<SkillMovementData> Deserialize(JsonNode node);
    Engine::Json ToJson() const;

    /// Throws `InvalidOperationError` when an event can't be copied.
    std::unique_ptr<SkillMovementData> Clone() const;
    /// The order of the events does not matter.
    bool IsSame(const SkillMovementData* data) const;
};

/// A skill file, as docs/skills.md describes it.
class SkillData {
public:
    using List = std::vector<std::shared_ptr<SkillData>>;

    std::string name;
    int id;
    int zwSolution = 1;
    int targetNum = 1;
    int actorId = 1;  ///< The hero whose folder holds the effects.
    int wraithId = 0;
    std::unique_ptr<SkillMovementData> movementData;  ///< A file may have none.

    KAVEL_FIELDS(SkillData, name, id, zwSolution, targetNum, actorId, wraithId)
    void SetFileDefaults() { wraithId = 1; }

    explicit SkillData(int _id = 0, int atkType = 1);

    /// Null after a logged failure, whose message names `path`.
    static std::shared_ptr<SkillData> Deserialize(std::string_view path, std::string_view jsonStr);
    Engine::Json ToJson() const;

    /// The id of the wraith for a wraith's skill that has one, else the actor's.
    int GetEffectId() const;
    std::string GetMark() const { return name; }
    std::shared_ptr<SkillData> Clone() const;
    bool IsSame(const SkillData* data) const;

    // The store of an editor: `Define::DATA_DIR` below the working folder. Failures of the file system reach the
    // caller.
    void SaveData() const;
    /// The skills of the files that are named by a positive number, by file name.
    static List ReadData();
    /// Writes the index, and warns of skills whose attacker does not come back. Each skill must have a movement.
    static void SaveSetJsonData(const List& skillDatas);
    /// "Effect:<path>" and "Sound:<name>", each once.
    static std::vector<std::string> GetSkillDataAssets(const SkillData* skillData);
    /// The nodes, beyond those that every hero has, that effects are attached to.
    static std::vector<std::string> GetSkillDataActorNodes(const SkillData* skillData);
    /// "<id>_<moves>_<returns>" when the attacker moves more often than it returns; else empty.
    static std::string GetNoBackSkill(const SkillData* skillData);
};

/// Holds a skill for an editor's comparisons.
struct BattleSkillData_Compare {
    std::shared_ptr<SkillData> skillData;

    static std::optional<BattleSkillData_Compare> Build(std::shared_ptr<SkillData> skill) {
        if (!skill) return std::nullopt;
        return BattleSkillData_Compare{std::move(skill)};
    }
};

}  // namespace Kavel::BattleSkill

#pragma once

#include <string>
#include <vector>

namespace Kavel::BattleSkill {

/// The index of what each skill needs, from which the game-logic modules preload.
struct BattleSkillData_SetJson {
    struct SingleInfo {
        int id = 0;
        int atk_type = 1;
        int skillUsefulCamp_type = 1;
        int skillTargetChoice_type = 1;
        std::vector<std::string> asssetPaths;
        std::vector<std::string> actorNodes;

        /// The skill's line of the index.
        std::string Mark() const;
    };

    std::vector<std::string> infos;
};

}  // namespace Kavel::BattleSkill

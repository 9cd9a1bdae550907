#pragma once

#include <optional>
#include <string>

#include "engine/base/json.h"
#include "engine/base/ordered_map.h"

namespace Kavel::KavelHeroResourceHook {

/// One hero's entry of the hook file.
struct HeroHookData {
    using IdTable = Engine::OrderedMap<std::string, int>;  ///< From an id, as the file spells it, to the one to use.

    std::string heroId;
    IdTable skill, spineBattle, spineUI;
    Engine::OrderedMap<int, bool> effectScale;  ///< The file's "effectDir".
    IdTable characterSmall, characterBig, heroHead;

    /// None after a logged failure.
    static std::optional<HeroHookData> Deserialize(const Engine::Json& element);
};

}  // namespace Kavel::KavelHeroResourceHook

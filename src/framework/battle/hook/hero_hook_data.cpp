/*
 * Turns one hero's JSON element into a `HeroHookData`, section by section. The id sections keep
 * their keys as text, which `ResourceHook` parses later, while "effectDir" is a plain list whose
 * ids become keys with the value true. An exception in a section drops the whole hero, not just
 * that section, and the caller can go on with the next one.
 */
#include "framework/battle/hook/hero_hook_data.h"

#include "engine/base/console.h"
#include "engine/base/errors.h"
#include "engine/base/format.h"
#include "framework/core/tools/json_readers.h"

using namespace Engine;

namespace Kavel::KavelHeroResourceHook {
namespace {

HeroHookData::IdTable ReadIds(const Json& element, std::string_view section) {
    HeroHookData::IdTable ids;
    if (const Json* table = Tools::FixJsonData(element, section)) {
        for (const auto& [key, value] : table->Members()) ids.Add(key, value.AsInteger());
    }
    return ids;
}

}  // namespace

std::optional<HeroHookData> HeroHookData::Deserialize(const Json& element) {
    HeroHookData data;
    // Read first and outside the try block, so that the handler can name the hero.
    data.heroId = Tools::FixJsonDataToString(element, "heroId");
    try {
        data.skill = ReadIds(element, "skill");
        data.spineBattle = ReadIds(element, "spineBattle");
        data.spineUI = ReadIds(element, "spineUI");
        data.characterSmall = ReadIds(element, "characterSmall");
        data.characterBig = ReadIds(element, "characterBig");
        data.heroHead = ReadIds(element, "heroHead");
        if (const Json* folders = Tools::FixJsonData(element, "effectDir")) {
            for (const Json& id : folders->Items()) {
                // A repeated id discards this hero.
                if (!data.effectScale.Add(id.AsInteger(), true))
                    throw FormatError(Format("effectDir lists {0} twice", id));
            }
        }
        return data;
    } catch (const std::exception& error) {
        Console::Error(Format("加载数据出错 path:{0} {1}", data.heroId, error.what()));
        return std::nullopt;
    }
}

}  // namespace Kavel::KavelHeroResourceHook

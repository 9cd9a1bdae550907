/*
 * Builds asset paths from the ids and names that skills hold, and works out formation positions
 * from an index. The functions keep no state, and the paths are only put together here, without a
 * check that the asset exists.
 */
#include "framework/battle/common/tools.h"

#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/text.h"

using namespace Engine;

namespace Kavel::BattleSkill::Tools {
namespace {

std::string EffectFolder(int heroId, AtkType kind) {
    // Fetter effects share one folder, so the hero's id plays no part.
    if (kind == AtkType::Fetter) return "LineupBuff/";
    return Format(kind == AtkType::SoulSkill ? "Valkor/{0}/" : "{0}/", heroId);
}

// For example, 1 gives (0, -142), 5 gives (-138, -74) and 9 gives (-276, 0). The middle column has
// four rows, from -1 to 2, the others three.
Vector2 HeroPos(int index) {
    const auto at = [](int column, int row) { return Define::ShowHeroPosSpace * Vector2(column, row); };
    if (index < 1 || index > 10) return Vector2(0);
    if (index <= 3) return {0, at(0, index - 2).y};
    if (index <= 7) return at(1, index - 5) + Vector2(0, Define::ShowHeroCenterLineOffset);
    return at(2, index - 9);
}

}  // namespace

std::string GetHeroEffectContentObjectPath(int heroId, std::string_view effectName, int atkType) {
    const std::string name = Replace(effectName, "\\", "/");
    // Tests the name after its backslashes are replaced, so either kind of slash marks it as a
    // path.
    const std::string folder = Contains(name, "/") ? "" : EffectFolder(heroId, AtkType{atkType});
    return Format("Assets/DynamicRes/Prefabs/Effect/SkillTemp/{0}{1}.prefab", folder, name);
}

std::string GetHeroContentObjectPath(int heroId) {
    return Format("Assets/DynamicRes/Prefabs/Spine/BattleUI/{0}.prefab", heroId);
}

std::string GetAudioClipPath(std::string_view audioClipName, std::string_view audioType) {
    // Any type but the text "1", an empty one included, means a battle sound.
    return Format(audioType == "1" ? "Assets/DynamicRes/Sound/train/{0}.ogg" : "Assets/DynamicRes/Sound/battle/{0}.mp3",
                  audioClipName);
}

std::string GetVideoClipPath(std::string_view videoClipName) {
    return Format("Assets/DynamicRes/Video/BattleSkill/{0}.mp4", videoClipName);
}

float GetHeroPosX(int index) { return HeroPos(index).x; }
float GetHeroPosY(int index) { return HeroPos(index).y; }

EditorType GetAniEventEditorType(int eventType) {
    const int tens = eventType / 10;
    return tens == 1 ? EditorType::Ani : tens == 2 ? EditorType::Effect : EditorType::AudioSet;
}

void WriteStringFile(const std::string& path, std::string_view content) { WriteFile(path, content); }

}  // namespace Kavel::BattleSkill::Tools

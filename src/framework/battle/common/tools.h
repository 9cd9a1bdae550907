#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/battle/common/define.h"
#include "framework/battle/common/enums.h"

namespace Engine {
class Asset;
}

/// Where the content that a skill names is, and where heroes stand. Any thread.
namespace Kavel::BattleSkill::Tools {

/// A name with a folder in it is a path below the effect folder; for any other the attack kind chooses the folder.
std::string GetHeroEffectContentObjectPath(int heroId, std::string_view effectName, int atkType);
std::string GetHeroContentObjectPath(int heroId);
std::string GetAudioClipPath(std::string_view audioClipName, std::string_view audioType);
std::string GetVideoClipPath(std::string_view videoClipName);

/// Layout pixels from the left team's anchor. Positions 1-3 are the front column, 4-7 the middle one and 8-10 the back
/// one; any other is at the anchor.
float GetHeroPosX(int index);
float GetHeroPosY(int index);

EditorType GetAniEventEditorType(int eventType);
/// Only an editor has such assets: null in the running game.
inline std::shared_ptr<Engine::Asset> LoadEditorAsset(std::string_view /*fullPath*/) { return nullptr; }
/// Makes missing folders. The old content stays until the new is whole. Throws `IoError`.
void WriteStringFile(const std::string& path, std::string_view content);

}  // namespace Kavel::BattleSkill::Tools

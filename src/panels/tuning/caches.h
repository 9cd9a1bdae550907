#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/template.h"
#include "engine/ui/visuals/image.h"

/// The panels load nothing themselves: they show what their scene has put into their caches. Main thread only.
namespace BattleAdjust {

using SpriteCache = std::map<std::string, std::shared_ptr<Engine::Sprite>>;      ///< By asset path.
using MaterialCache = std::map<std::string, std::shared_ptr<Engine::Material>>;  ///< By asset path.
using HeroCache = std::map<int, std::shared_ptr<Engine::Template>>;              ///< By model id.

namespace Tools {

std::string GetSpriteAssetPath(bool isTexture, std::string_view spritePath, std::string_view endMark);
/// Only an editor can load by path at once; the running game gets no sprite.
inline std::shared_ptr<Engine::Sprite> LoadSprite(std::string_view /*path*/) { return nullptr; }

/// A sprite that is not to be had leaves the image empty, and is cached as none.
void SetImage(Engine::Image& image, std::string_view spritePath, bool isTexture, bool isNativeSize,
              SpriteCache& sprites, std::string_view endMark);
/// Nothing changes for a material that is not cached.
void SetImageMat(Engine::Image& image, const std::string& matPath, const MaterialCache& mats);
/// None for a hero that is not cached.
std::shared_ptr<Engine::Template> LoadHeroAsset(int heroId, const HeroCache& heroAssets);

}  // namespace Tools
}  // namespace BattleAdjust

/*
 * Looks up sprites, materials and heroes in caches passed in by the caller; only the sprite lookup
 * adds entries.
 */
#include "panels/tuning/caches.h"

using namespace Engine;

namespace BattleAdjust::Tools {

std::string GetSpriteAssetPath(bool, std::string_view spritePath, std::string_view endMark) {
    // "icons/a" with ".png" gives "Assets/DynamicRes/UI/icons/a.png"; the texture flag changes
    // nothing.
    return Format("Assets/DynamicRes/UI/{0}{1}", spritePath, endMark);
}

void SetImage(Image& image, std::string_view spritePath, bool isTexture, bool isNativeSize, SpriteCache& sprites,
              std::string_view endMark) {
    const auto [entry, isNew] = sprites.try_emplace(GetSpriteAssetPath(isTexture, spritePath, endMark));
    // Tried once for each path, since an empty result stays in the cache as well.
    if (isNew) entry->second = LoadSprite(entry->first);
    image.SetSprite(entry->second);
    // Comes after the sprite is set, as the native size is that of the sprite.
    if (isNativeSize) image.SetNativeSize();
}

void SetImageMat(Image& image, const std::string& matPath, const MaterialCache& mats) {
    if (const auto found = mats.find(matPath); found != mats.end()) image.SetMaterial(found->second);
}

std::shared_ptr<Template> LoadHeroAsset(int heroId, const HeroCache& heroAssets) {
    const auto found = heroAssets.find(heroId);
    return found != heroAssets.end() ? found->second : nullptr;
}

}  // namespace BattleAdjust::Tools

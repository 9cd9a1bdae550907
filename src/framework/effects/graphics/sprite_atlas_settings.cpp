/*
 * Finds the atlas entry of a sprite by its path. `asset2Atlas` maps each path to a position in
 * `assets`, so the two have to change together.
 */
#include "framework/effects/graphics/sprite_atlas_settings.h"

using namespace Engine;

namespace Framework::utils {

KAVEL_REGISTER(SpriteAtlasSettings)

void SpriteAtlasSettings::Init() {
    std::unordered_map<std::string, std::size_t> index;
    for (const Atlas& entry : assets) {
        // The size before the insertion is the position of the entry. The map is built aside, so a
        // duplicate throws and leaves the former index in place.
        if (!index.emplace(entry.asset, index.size()).second) {
            throw ArgumentError(Format("'{0}' is listed twice in '{1}'", entry.asset, Name()));
        }
    }
    asset2Atlas = std::move(index);
}

std::optional<std::size_t> SpriteAtlasSettings::IndexOf(const std::string& path) const {
    if (!asset2Atlas) throw InvalidOperationError(Format("The atlas map '{0}' is used before Init", Name()));
    const auto found = asset2Atlas->find(path);
    return found != asset2Atlas->end() ? std::optional(found->second) : std::nullopt;
}

void SpriteAtlasSettings::Add(const std::string& path, Atlas entry) {
    if (const auto known = IndexOf(path)) {
        assets.at(*known) = std::move(entry);
    } else {
        // Keyed by `path`, whereas Init keys by `entry.asset`: they must agree for the entry to be
        // found after another Init.
        asset2Atlas->emplace(path, assets.size());
        assets.push_back(std::move(entry));
    }
}

const SpriteAtlasSettings::Atlas* SpriteAtlasSettings::GetAtlasInfo(const std::string& assetPath) const {
    const auto known = IndexOf(assetPath);
    return known ? &assets.at(*known) : nullptr;
}

void SpriteAtlasSettings::Clean() {
    assets.clear();
    // An index that exists stays, though empty, so Add works without another Init.
    if (asset2Atlas) asset2Atlas->clear();
}

}  // namespace Framework::utils

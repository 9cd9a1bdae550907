#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/asset.h"

namespace Framework::utils {

/// Says which atlas holds each sprite. Content: an .asset file.
class SpriteAtlasSettings : public Engine::Asset {
public:
    struct Atlas {
        std::string asset;  ///< The sprite's own path.
        std::string atlas;
        std::string subAsset;  ///< Its name in the atlas.

        KAVEL_FIELDS(Atlas, asset, atlas, subAsset)
    };

    std::vector<Atlas> assets;

    KAVEL_FIELDS(SpriteAtlasSettings, assets)

    /// Indexes `assets`; throws `ArgumentError` when two have one path. Before it, `Add` and `GetAtlasInfo` throw
    /// `InvalidOperationError`.
    void Init();
    /// Overwrites the entry of a known path where it stands.
    void Add(const std::string& path, Atlas entry);
    /// Null for an unknown path. Good until `assets` grows.
    const Atlas* GetAtlasInfo(const std::string& assetPath) const;
    void Clean();

private:
    std::optional<std::size_t> IndexOf(const std::string& path) const;

    std::optional<std::unordered_map<std::string, std::size_t>> asset2Atlas;
};

}  // namespace Framework::utils

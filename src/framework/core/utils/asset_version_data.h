#pragma once

#include <string>

#include "engine/base/fields.h"
#include "engine/base/ordered_map.h"

/// An asset version manifest, which the game-logic modules fill and read.
namespace AssetBundleHelper {

struct AssetBundleInfo {
    std::string version;
    std::string md5;
    std::string size;

    KAVEL_FIELDS(AssetBundleInfo, version, md5, size)
};

struct AssetVersionData {
    std::string version;
    std::string subPackageVersion;
    Engine::OrderedMap<std::string, AssetBundleInfo> assets_list;

    KAVEL_FIELDS(AssetVersionData, version, subPackageVersion, assets_list)
};

}  // namespace AssetBundleHelper

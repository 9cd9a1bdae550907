/*
 * Opens a bundle on a background thread and hands out its files as text assets, each named after
 * its entry.
 */
#include "engine/content/asset_bundle.h"

#include "engine/async/background.h"

namespace Engine {

Task<std::shared_ptr<AssetBundle>> AssetBundle::Load(std::string path) {
    // Shared with the background job, which fills it; it stays empty until then.
    const auto archive = std::make_shared<std::optional<Archive>>();
    co_await RunInBackground([archive, path] { archive->emplace(path); });
    co_return std::make_shared<AssetBundle>(std::move(**archive));
}

std::shared_ptr<TextAsset> AssetBundle::LoadTextAsset(const std::string& name) {
    std::optional<Bytes> bytes = archive_.Read(name);
    if (!bytes) return nullptr;
    auto asset = std::make_shared<TextAsset>(std::move(*bytes));
    asset->SetName(name);
    return asset;
}

}  // namespace Engine

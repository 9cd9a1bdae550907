/*
 * Reads start-up files from two places: first a loose file under the streaming assets path, then a
 * text asset in the entry bundle. A read that finds no bundle yet loads it and keeps it for later
 * reads; after a failed load the next read tries again. Both places depend on the current
 * language, so that has to be chosen before the first read.
 */
#include "framework/startup/shipped/entry_bundle.h"

#include "engine/base/application.h"
#include "engine/base/immortal.h"
#include "engine/net/http/web.h"
#include "framework/core/logs/log.h"
#include "framework/core/utils/global_config.h"
#include "framework/startup/shipped/framework_language_manager.h"

using namespace Engine;
using namespace Config;

namespace Framework::AssetPackageHelper {
namespace {

struct State {
    std::shared_ptr<AssetBundle> entryBundle;
};

// With "en" as the folder, "a.txt" becomes the streaming assets path plus "/en/a.txt"; without
// several languages the folder part is empty.
std::string ShippedPath(const std::string& relative) {
    return Application::Host().streamingAssetsPath + "/" + FrameworkLanguageManager::Instance()->LanguageAbDir("/") +
           relative;
}

Task<std::optional<Bytes>> LoadBytesWithStreamingAssetsLocation(std::string relative) {
    const std::string path = ShippedPath(relative);
    WebResponse response = co_await Web::GetShipped(path);
    if (response.Succeeded()) co_return std::move(response.data);
    Log::Pack().I("url: " + path + ", " + response.error);  // Most files are not loose.
    co_return std::nullopt;
}

Task<std::shared_ptr<AssetBundle>> LoadBundleWithStreamingAssetsLocation(std::string relative) {
    const std::string path = ShippedPath(relative);
    try {
        co_return co_await AssetBundle::Load(path);
    } catch (const Error& error) {
        Log::Pack().E("url: " + path + ", " + error.what());
    }
    co_return nullptr;
}

}  // namespace

const std::shared_ptr<AssetBundle>& EntryAssetBundle() { return Immortal<State>().entryBundle; }

Task<std::optional<Bytes>> LoadBytesWithEntryBundleLocation(std::string location) {
    // This reference may be used after the awaits below, as the state is never destroyed.
    std::shared_ptr<AssetBundle>& bundle = Immortal<State>().entryBundle;
    if (!bundle) {
        auto loaded = co_await LoadBundleWithStreamingAssetsLocation(GlobalConfig::EntryAssetBundle);
        if (!bundle) bundle = std::move(loaded);  // Another first read may have been quicker.
        if (!bundle) Log::Pack().E(std::string("Load EntryAssetBundle fail: ") + GlobalConfig::EntryAssetBundle);
    }
    if (auto loose = co_await LoadBytesWithStreamingAssetsLocation(location)) co_return loose;
    // A missing bundle matters only here, so loose files can still be read without it.
    const auto packed = bundle ? bundle->LoadTextAsset(location) : nullptr;
    co_return packed ? std::optional(packed->GetBytes()) : std::nullopt;
}

}  // namespace Framework::AssetPackageHelper

#include "framework/startup/assets/asset_loaders.h"

#include "framework/core/logs/log.h"
#include "framework/core/utils/utility.h"
#include "framework/startup/assets/auto_release_binder.h"

using namespace Engine;

namespace Framework::AssetPackageHelper {

Task<AssetHandle> Detail::WarnIfFailed(AssetHandle handle, std::string location) {
    co_await handle.Completion();
    // A load whose claim ended first, when its package was destroyed, did not fail: nobody wants it any more.
    if (handle.Status() == OperationStatus::Failed) Log::Pack().W("Load Asset Failed: {0}", location);
    co_return handle;
}

Task<AllAssetsHandle> LoadAllAssemblyAssetAsync(std::string location, std::uint32_t priority) {
    const auto package = Packages::Find(Config::GlobalConfig::AssemblyPackageName);
    if (!package) co_return AllAssetsHandle();
    const AllAssetsHandle handle = package->LoadAllAssetsAsync<TextAsset>(location, priority);
    co_await handle.Completion();
    if (handle.Status() == OperationStatus::Failed) Log::Pack().W("Load Assembly Bundle Failed: {0}", location);
    co_return handle;
}

void BindAutoRelease(AssetHandle handle, Ref<Object> owner) {
    if (!handle) return;
    if (!owner) return Log::Pack().W("Owner is null, cannot bind auto release.");
    const auto component = owner.As<Component>();
    const Ref<SceneObject> target = component ? component->Owner() : owner.As<SceneObject>();
    if (!target) {
        const Object& other = *owner;
        return Log::Pack().E("Owner type {0} is not supported for auto release.", TypeName(typeid(other)));
    }
    if (target->IsBeingDestroyed()) return Log::Pack().E("Target SceneObject is invalid.");
    SceneObjectExtension::GetOrAddComponent<AutoReleaseBinder>(target)->AddHandle(std::move(handle));
}

}  // namespace Framework::AssetPackageHelper

#pragma once

#include <cstdint>
#include <string>

#include "engine/content/packages.h"
#include "framework/core/utils/global_config.h"

/// Typed loads from the content packages. Each gives its handle when the load is over, also when it has failed; the
/// caller owns the handle. Where the named package does not exist, it is no handle at all. A load that its package's
/// destruction cut off gives a handle that is no longer valid, and is not logged as a failure. Main thread only.
namespace Framework::AssetPackageHelper {
namespace Detail {

Engine::Task<Engine::AssetHandle> WarnIfFailed(Engine::AssetHandle handle, std::string location);

template <class T>
Engine::Task<Engine::AssetHandle> LoadFrom(const std::shared_ptr<Engine::Package>& package, const std::string& location,
                                           std::uint32_t priority) {
    if (!package) return Engine::CompletedTask(Engine::AssetHandle());
    return WarnIfFailed(package->LoadAssetAsync<T>(location, priority), location);
}

}  // namespace Detail

/// From the default package: "inner" early in the start-up, and "main" once that is ready.
template <class T>
Engine::Task<Engine::AssetHandle> LoadAssetAsync(std::string location, std::uint32_t priority = 0) {
    co_return co_await Detail::LoadFrom<T>(Engine::Packages::Default(), location, priority);
}

template <class T>
Engine::Task<Engine::AssetHandle> LoadInnerAssetAsync(const std::string& location, std::uint32_t priority = 0) {
    return Detail::LoadFrom<T>(Engine::Packages::Find(Config::GlobalConfig::InnerPackageName), location, priority);
}

template <class T>
Engine::Task<Engine::AssetHandle> LoadAssemblyAssetAsync(const std::string& location, std::uint32_t priority = 0) {
    return Detail::LoadFrom<T>(Engine::Packages::Find(Config::GlobalConfig::AssemblyPackageName), location, priority);
}

/// Every file, as a text asset, of the bundle of "assembly" that holds `location`.
Engine::Task<Engine::AllAssetsHandle> LoadAllAssemblyAssetAsync(std::string location, std::uint32_t priority = 0);

/// Has the handle released when `owner`, a scene object or a component's object, is destroyed. For any other owner it
/// logs why not, and the handle stays the caller's.
void BindAutoRelease(Engine::AssetHandle handle, Engine::Ref<Engine::Object> owner);

}  // namespace Framework::AssetPackageHelper

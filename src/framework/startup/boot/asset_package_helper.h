#pragma once

#include <memory>
#include <string>

#include "engine/content/package.h"
#include "framework/startup/assets/asset_loaders.h"
#include "framework/startup/shipped/entry_bundle.h"

/// The four content packages. This header also brings the rest of the facade: the typed loaders and the entry bundle.
/// Main thread only.
namespace Framework::AssetPackageHelper {

enum class EStep {
    STEP_PACKAGE_INIT,
    STEP_PACKAGE_CHECK_VERSION,
    STEP_PACKAGE_CHECK_MANIFEST,
    STEP_PACKAGE_DOWNLOAD,  ///< Has no work: bundles are fetched when they are first needed.
    STEP_FINISH,
};

class RemoteServices : public Engine::IRemoteServices {
public:
    RemoteServices(std::string defaultHostServer, std::string fallbackHostServer)
        : defaultHostServer_(std::move(defaultHostServer)), fallbackHostServer_(std::move(fallbackHostServer)) {}

    std::string GetRemoteMainURL(const std::string& fileName) const override {
        return defaultHostServer_ + "/" + fileName;
    }
    std::string GetRemoteFallbackURL(const std::string& fileName) const override {
        return fallbackHostServer_ + "/" + fileName;
    }

private:
    std::string defaultHostServer_;
    std::string fallbackHostServer_;
};

/// Each is null until its loader has ended. After `Destroy` it is a closed package, whose operations fail harmlessly.
const std::shared_ptr<Engine::Package>& InnerPackage();
const std::shared_ptr<Engine::Package>& MainPackage();
const std::shared_ptr<Engine::Package>& AssemblyPackage();
const std::shared_ptr<Engine::Package>& DBPackage();

/// The remote root, which a package reads when it is initialised.
std::string DownloadURL();
void SetDownloadURL(std::string url);

/// Does nothing the second time.
void Initialize();
/// Also ends the loaders that are running, at once and with a `CancelledError`: their message boxes go, and they log
/// nothing more.
void Destroy();

/// A loader ends only when its package is ready, or is destroyed: after a failed request it asks the user, and tries
/// again.
/// "inner", and later "main", becomes the default package.
Engine::Task<> LoadInnerPackage();
Engine::Task<> LoadMainPackage();
Engine::Task<> LoadDBPackage();
Engine::Task<> LoadAssemblyPackage();

/// The highest version of a remote package that this channel may use.
int GetHotfixVersion();
/// Empty while there is no main package.
std::string GetMainPackageVersion();

void UnloadUnusedAssets();
Engine::Task<> ClearPackageAllCacheBundleFiles();
/// Reads the platform config, and sets the languages up from the entry object's list.
Engine::Task<> LoadEntryAsset();

}  // namespace Framework::AssetPackageHelper

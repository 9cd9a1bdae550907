#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/content/asset_handle.h"
#include "engine/content/store/remote_services.h"

namespace Engine {

class FileStore;
class PackageLogger;
struct Manifest;

/// Loose files of the project, as listed in the folder that `Packages::SimulateBuild` gives.
struct SimulateParameters {
    std::string packageRoot;
};
/// The files that ship with the application.
struct OfflineParameters {};
/// The shipped files, a download cache and a server.
struct HostParameters {
    std::shared_ptr<IRemoteServices> remoteServices;
};
using PlayModeParameters = std::variant<SimulateParameters, OfflineParameters, HostParameters>;

/// How an operation of a package ended.
struct PackageResult {
    OperationStatus status = OperationStatus::Succeeded;
    std::string error;
    std::string version;  ///< The answer of `RequestVersion`.

    bool Succeeded() const { return status == OperationStatus::Succeeded; }
};

/// A named, versioned set of assets, made by `Packages::Create`. Initialise it, update it to a version's manifest, then
/// load; bundles are fetched when a load first needs them. No task or load fails or ends inside the call that starts
/// it: failures are results. Once the package system is destroyed, they all are, and the package no longer logs what
/// the destruction cut off. Main thread only.
class Package : public std::enable_shared_from_this<Package> {
public:
    Package(std::string name, PackageLogger& logger);
    ~Package();

    const std::string& Name() const { return name_; }
    OperationStatus InitializeStatus() const { return initializeStatus_; }
    /// Whether it holds a manifest. After `Initialize` that is the one used last, or the shipped one, if there is any.
    bool IsValid() const { return manifest_ != nullptr; }
    /// The version of that manifest; empty without one.
    std::string Version() const;

    /// May be tried again after a failure.
    Task<PackageResult> Initialize(PlayModeParameters parameters);
    /// The version that the server offers, or without a server the shipped one. A time stamp gets past web caches.
    Task<PackageResult> RequestVersion(bool appendTimeStamp = true, double timeoutSeconds = 60);
    /// A failure leaves the manifest as it was.
    Task<PackageResult> UpdateManifest(std::string version, double timeoutSeconds = 60);
    /// Deletes all cached bundles; assets that are loaded stay.
    Task<PackageResult> ClearCacheFiles();

    /// A higher priority is served first. Without a type it loads whatever the file is.
    template <std::derived_from<Asset> T = Asset>
    AssetHandle LoadAssetAsync(std::string location, std::uint32_t priority = 0) {
        return AssetHandle(Start({std::move(location), &typeid(T), priority, false}));
    }

    /// Every `T` in the bundle that holds `location`. Any file can be had as a `TextAsset`.
    template <std::derived_from<Asset> T = Asset>
    AllAssetsHandle LoadAllAssetsAsync(std::string location, std::uint32_t priority = 0) {
        return AllAssetsHandle(Start({std::move(location), &typeid(T), priority, true}));
    }

    /// How many valid handles were loaded by this location.
    int HandleCount(std::string_view location) const;
    /// Lets go of every asset without a valid handle. One that something else still uses lives on until that is over.
    /// One pass frees whole chains of references, so no count of passes is needed.
    void UnloadUnusedAssets();

    /// For `Packages::Destroy`: ends every handle and every download.
    void Close();

private:
    struct Request {
        std::string location;
        const std::type_info* type;
        std::uint32_t priority;
        bool wholeBundle;
    };

    Task<PackageResult> Conclude(Task<> operation, std::shared_ptr<std::string> version = nullptr);
    Task<> OpenStore(PlayModeParameters parameters);
    Task<> FetchVersion(std::shared_ptr<std::string> version, bool appendTimeStamp, double timeoutSeconds);
    Task<> FetchManifest(std::string version, double timeoutSeconds);
    Task<> ClearCache();
    void UseManifest(std::shared_ptr<const Manifest> manifest);
    std::shared_ptr<FileStore> Store() const;

    std::shared_ptr<Detail::LoadState> Start(Request request);
    Task<> Run(std::shared_ptr<Detail::LoadState> state, Request request);
    std::vector<std::string> LocationsOf(const Request& request) const;
    std::vector<Task<>> PrepareMissingBundles(const Request& request);
    std::vector<std::shared_ptr<Asset>> Import(const Request& request);
    std::optional<Bytes> ReadAssetFile(const std::string& location);

    std::string name_;
    PackageLogger& logger_;
    OperationStatus initializeStatus_ = OperationStatus::None;
    bool closed_ = false;
    bool simulated_ = false;
    std::shared_ptr<FileStore> store_;
    std::shared_ptr<const Manifest> manifest_;
    std::unique_ptr<AssetLibrary> library_;
    std::vector<std::weak_ptr<Detail::LoadState>> loads_;
    std::map<const Asset*, std::shared_ptr<Asset>> retained_;  ///< Until `UnloadUnusedAssets`.
};

}  // namespace Engine

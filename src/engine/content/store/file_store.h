#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/content/format/archive.h"
#include "engine/content/format/manifest.h"
#include "engine/content/store/remote_services.h"

namespace Engine {

/// The files of one package: those that ship with the application and, with a server, those in the download cache.
/// Main thread only; it must be owned by a `shared_ptr`, and kept alive by whoever awaits one of its tasks.
class FileStore : public std::enable_shared_from_this<FileStore> {
public:
    /// Without `remote` there is no cache.
    FileStore(std::string shippedFolder, std::string cacheFolder, std::shared_ptr<IRemoteServices> remote);

    /// Makes the cache folder, and deletes what a killed process left half written.
    Task<> Open();
    /// Gives up the downloads that are under way.
    void Close() { *closed_ = true; }

    /// A version file or a manifest: from the server when there is one, else the shipped file.
    Task<std::string> FetchText(std::string fileName, bool appendTimeStamp, double timeoutSeconds);
    /// The manifest that was kept last, else the shipped one, else null.
    Task<std::shared_ptr<const Manifest>> LoadLocalManifest(std::string package);
    Task<> KeepManifest(std::string text);

    /// Finds a copy of the bundle that has the right size and hash, downloading one if need be. Calls for the same
    /// bundle share the work.
    Task<> Prepare(Manifest::Bundle bundle, std::uint32_t priority);
    bool IsPrepared(const Manifest::Bundle& bundle) const { return prepared_.contains(bundle.hash); }
    /// A file of a prepared bundle. When that fails, the bundle has to be prepared again.
    std::optional<Bytes> Read(const Manifest::Bundle& bundle, const std::string& location);

    /// Deletes every cached bundle.
    Task<> ClearCache();

private:
    std::vector<std::string> Addresses(const std::string& fileName) const;
    Task<> Fetch(Manifest::Bundle bundle, std::uint32_t priority);
    Task<std::string> FindOrDownload(Manifest::Bundle bundle);
    Task<> Download(Manifest::Bundle bundle, std::string url, std::string path);

    std::string shippedFolder_;
    std::string cacheFolder_;
    std::shared_ptr<IRemoteServices> remote_;
    std::shared_ptr<std::atomic<bool>> closed_ = std::make_shared<std::atomic<bool>>();

    // All by the bundle's hash.
    std::map<std::string, Task<>> fetching_;
    std::map<std::string, std::string> prepared_;  ///< The path of the checked copy.
    std::map<std::string, Archive> open_;          ///< For one time slice, as descriptors are few.
    ScopedSubscription closeArchives_;
};

}  // namespace Engine

/*
 * Runs a package from opening its file store, through choosing a manifest, to loading assets and
 * letting go of them. The public operations start a private coroutine and pass it to Conclude,
 * which turns an exception into a failed result. A load goes through Start and Run, which fetches
 * the bundles that are missing and then imports from them. Loads and operations share the store,
 * the current manifest and the library built for it, and since they interleave at each co_await,
 * what was checked before one may no longer hold after it.
 */
#include "engine/content/package.h"

#include <algorithm>
#include <set>

#include "engine/base/application.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/content/package_logger.h"
#include "engine/content/packages.h"
#include "engine/content/store/file_store.h"
#include "engine/content/store/scheduler.h"

namespace Engine {

Package::Package(std::string name, PackageLogger& logger) : name_(std::move(name)), logger_(logger) {}
Package::~Package() = default;

std::string Package::Version() const { return manifest_ ? manifest_->version : std::string(); }

std::shared_ptr<FileStore> Package::Store() const {
    if (closed_) throw InvalidOperationError(Format("The package '{0}' has been destroyed", name_));
    if (!store_) throw InvalidOperationError(Format("The package '{0}' is not initialised", name_));
    return store_;
}

void Package::Close() {
    // Set first, so that from here on Store refuses whatever still asks for it, and a failure
    // caused by the closing is not logged as one of the package.
    closed_ = true;
    if (store_) store_->Close();
    // The list is emptied before the states are released. A released state has the status None, by
    // which a waiting Run sees that it is no longer wanted.
    for (const auto& load : std::exchange(loads_, {})) {
        if (const auto state = load.lock()) state->Release();
    }
    retained_.clear();
}

Task<PackageResult> Package::Initialize(PlayModeParameters parameters) {
    return Conclude(OpenStore(std::move(parameters)));
}

Task<PackageResult> Package::RequestVersion(bool appendTimeStamp, double timeoutSeconds) {
    // FetchVersion writes the string and Conclude reads it once that has ended; shared ownership
    // keeps it alive for both.
    const auto version = std::make_shared<std::string>();
    return Conclude(FetchVersion(version, appendTimeStamp, timeoutSeconds), version);
}

Task<PackageResult> Package::UpdateManifest(std::string version, double timeoutSeconds) {
    return Conclude(FetchManifest(std::move(version), timeoutSeconds));
}

Task<PackageResult> Package::ClearCacheFiles() { return Conclude(ClearCache()); }

/// Keeps the package alive while one of its operations runs, and turns the operation's failure into a result.
Task<PackageResult> Package::Conclude(Task<> operation, std::shared_ptr<std::string> version) {
    const auto self = shared_from_this();
    // An operation can be over already, as when Store throws before the first wait. Waiting one
    // turn keeps the result from being ready inside the caller's own call.
    if (operation.IsDone()) co_await LoadScheduler::Instance().Turn(0);
    try {
        co_await operation;
    } catch (const std::exception& error) {
        co_return PackageResult{OperationStatus::Failed, error.what()};
    }
    co_return PackageResult{.version = version ? *version : ""};
}

Task<> Package::OpenStore(PlayModeParameters parameters) {
    // Checked outside the try block, so that a refused second call does not turn the status of the
    // first into Failed.
    if (closed_ || store_ || initializeStatus_ == OperationStatus::Processing) {
        throw InvalidOperationError(Format("The package '{0}' can't be initialised again", name_));
    }
    initializeStatus_ = OperationStatus::Processing;
    try {
        const HostInfo& host = Application::Host();
        const auto* simulate = std::get_if<SimulateParameters>(&parameters);
        const auto* hosted = std::get_if<HostParameters>(&parameters);
        if (hosted != nullptr && !hosted->remoteServices) throw MissingArgumentError("remoteServices");
        // Held in a local until the store is open and the manifest read. After a failure `store_`
        // is therefore still null, and the check above lets another attempt through.
        const auto store = std::make_shared<FileStore>(
            simulate != nullptr ? simulate->packageRoot
                                : JoinPath(host.streamingAssetsPath, Packages::kDefaultFolderName),
            JoinPath(JoinPath(host.persistentDataPath, Packages::kDefaultFolderName), name_),
            hosted != nullptr ? hosted->remoteServices : nullptr);
        co_await store->Open();
        auto manifest = co_await store->LoadLocalManifest(name_);
        // Simulation can't do without a file list. The other modes may go on with no manifest, and
        // then need UpdateManifest before anything can be loaded.
        if (simulate != nullptr && !manifest) {
            throw ContentError(Format("There is no file list in '{0}'", simulate->packageRoot));
        }
        simulated_ = simulate != nullptr;
        store_ = store;
        UseManifest(std::move(manifest));
        initializeStatus_ = OperationStatus::Succeeded;
    } catch (const std::exception& error) {
        initializeStatus_ = OperationStatus::Failed;
        // A package destroyed meanwhile is nobody's any more, and so is what became of its initialisation.
        if (!closed_) logger_.Error(Format("The package '{0}' can't be initialised: {1}", name_, error.what()));
        throw;
    }
}

Task<> Package::FetchVersion(std::shared_ptr<std::string> version, bool appendTimeStamp, double timeoutSeconds) {
    std::string text = co_await Store()->FetchText(VersionFileName(name_), appendTimeStamp, timeoutSeconds);
    // Removes a UTF-8 byte order mark, which would otherwise make the version no plain name.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    ManifestFileName(name_, Trim(text));  // Refuses a text that could not name a manifest.
    *version = Trim(text);
}

Task<> Package::FetchManifest(std::string version, double timeoutSeconds) {
    const auto store = Store();
    std::string text;
    try {
        text = co_await store->FetchText(ManifestFileName(name_, version), false, timeoutSeconds);
        auto manifest = std::make_shared<const Manifest>(Manifest::Parse(text));
        // The text must describe the very package and version that were asked for, or a wrong file
        // on the server would replace a good manifest.
        if (manifest->package != name_ || manifest->version != version) {
            throw FormatError(Format("The manifest is that of '{0}' {1}", manifest->package, manifest->version));
        }
        // Comes after all checks, so that a failure leaves the manifest in use untouched.
        UseManifest(std::move(manifest));
    } catch (const Error& error) {
        if (closed_) throw;  // Destroying the package gave up the fetch, which nobody wants any more.
        logger_.Warning(Format("The manifest {0} of '{1}' can't be had: {2}", version, name_, error.what()));
        // With version 1.2 in use, a failed fetch of 1.2 still counts as success, while a failed
        // fetch of 1.3 is passed on.
        if (!manifest_ || manifest_->version != version) throw;
        co_return;  // A server need not keep the version that the client has already.
    }
    try {
        // The new manifest is in use by now, so failing to store it costs a warning and not the
        // update.
        co_await store->KeepManifest(std::move(text));
    } catch (const IoError& error) {
        logger_.Warning(error.what());
    }
}

Task<> Package::ClearCache() { co_await Store()->ClearCache(); }

void Package::UseManifest(std::shared_ptr<const Manifest> manifest) {
    manifest_ = std::move(manifest);
    // A new library, so that no load is served an asset of the version before.
    library_ = std::make_unique<AssetLibrary>([this](const std::string& location) { return ReadAssetFile(location); });
}

std::shared_ptr<Detail::LoadState> Package::Start(Request request) {
    auto state = std::make_shared<Detail::LoadState>();
    state->location = request.location;
    // Expired entries are swept out just when the vector is full. With 8 of 8 places taken and 6
    // expired, 2 remain and the capacity stays 8; with all 8 alive, it grows to 16. This keeps the
    // sweeps rare and the list from growing with the number of past loads.
    if (loads_.size() == loads_.capacity()) {
        std::erase_if(loads_, [](const auto& load) { return load.expired(); });
        loads_.reserve(loads_.size() * 2);
    }
    // The list holds weak pointers, so it does not prolong a claim: once Run has ended, the state
    // lives as long as the copies of its handle.
    loads_.push_back(state);
    Run(state, std::move(request)).Forget();
    return state;
}

Task<> Package::Run(std::shared_ptr<Detail::LoadState> state, Request request) {
    // Run is not awaited by anyone, so it must itself keep the package alive across its waits.
    const auto self = shared_from_this();
    const auto isWanted = [&] { return state->status == OperationStatus::Processing; };
    try {
        // While a load waits, the cache may be cleared or the manifest replaced. So it looks again at each turn.
        while (true) {
            // The turn comes before any work, so Start returns a handle that is still processing,
            // even when the bundles are all at hand.
            co_await LoadScheduler::Instance().Turn(request.priority);
            // The handle may have been released during the wait, or the package closed.
            if (!isWanted()) break;
            std::vector<Task<>> fetches = PrepareMissingBundles(request);
            // Nothing is awaited between this check and the import, so the cache can't be cleared
            // or the manifest replaced in between on the main thread.
            if (fetches.empty()) {
                state->assets = Import(request);
                state->status = OperationStatus::Succeeded;
                break;
            }
            co_await WhenAll(std::move(fetches));
        }
    } catch (const std::exception& error) {
        // A released load keeps its status None and is not reported, whatever the error was.
        if (isWanted()) {
            state->status = OperationStatus::Failed;
            state->error = error.what();
            logger_.Warning(Format("Can't load '{0}' from '{1}': {2}", request.location, name_, state->error));
        }
    }
    // Reached on success, on failure and after a release alike, so that whoever awaits Completion
    // is not left waiting.
    state->ended.SetResult();
}

std::vector<std::string> Package::LocationsOf(const Request& request) const {
    if (!manifest_) throw InvalidOperationError("The package has no manifest");
    const auto asked = manifest_->assets.find(request.location);
    if (asked == manifest_->assets.end()) throw ContentError("There is no such location");
    // For a single asset the location itself is the answer; for a whole bundle it serves to find
    // the bundle, whose locations then come in the map's order.
    if (!request.wholeBundle) return {request.location};
    std::vector<std::string> locations;
    for (const auto& [location, entry] : manifest_->assets) {
        if (entry.bundle == asked->second.bundle) locations.push_back(location);
    }
    return locations;
}

std::vector<Task<>> Package::PrepareMissingBundles(const Request& request) {
    const auto store = Store();
    // A set, because several locations of one bundle, or their needs, can name the same index, and
    // a bundle should be prepared once per request.
    std::set<std::size_t> needed;
    for (const std::string& location : LocationsOf(request)) {
        const Manifest::Entry& entry = manifest_->assets.at(location);
        needed.insert(entry.bundle);
        // The locations in a file that is read as text are not followed.
        if (*request.type != typeid(TextAsset)) needed.insert(entry.needs.begin(), entry.needs.end());
    }
    std::vector<Task<>> fetches;
    for (const std::size_t index : needed) {
        const Manifest::Bundle& bundle = manifest_->bundles[index];
        // A simulated package reads loose files, so it has no bundles to prepare.
        if (!simulated_ && !store->IsPrepared(bundle)) fetches.push_back(store->Prepare(bundle, request.priority));
    }
    return fetches;
}

std::vector<std::shared_ptr<Asset>> Package::Import(const Request& request) {
    std::vector<std::shared_ptr<Asset>> assets;
    for (const std::string& location : LocationsOf(request)) {
        // Loading all of one class from a bundle takes two steps: each file is loaded as whatever
        // it is, and those that are no such class are dropped below. For TextAsset there is
        // nothing to sort out, as each file can be read as text.
        const bool filtered = request.wholeBundle && *request.type != typeid(TextAsset);
        const auto asset = library_->Load(location, filtered ? typeid(Asset) : *request.type);
        const Asset& loaded = *asset;
        // The reference makes typeid give the object's actual class, which must be registered, or
        // Types::Of throws. An asset of another class is left out and does not fail the load.
        if (Types::Of(typeid(loaded)).IsA(*request.type)) assets.push_back(asset);
    }
    // Keyed by address, so an asset that is loaded again gets no second entry. The package thus
    // keeps it after its handle is released, until UnloadUnusedAssets.
    for (const auto& asset : assets) retained_.emplace(asset.get(), asset);
    return assets;
}

std::optional<Bytes> Package::ReadAssetFile(const std::string& location) {
    const auto entry = manifest_->assets.find(location);
    if (entry == manifest_->assets.end()) return std::nullopt;
    // Simulation takes the file from the project folder, where the location is a relative path;
    // otherwise the location is the key within its bundle.
    if (simulated_) return TryReadFile(JoinPath(Packages::ProjectFolder(), location));
    return store_->Read(manifest_->bundles[entry->second.bundle], location);
}

int Package::HandleCount(std::string_view location) const {
    return static_cast<int>(std::ranges::count_if(loads_, [&](const auto& load) {
        const auto state = load.lock();
        // Failed loads and those still under way count too, until they are released. Copies of a
        // handle share one state and count once.
        return state && state->status != OperationStatus::None && state->location == location;
    }));
}

void Package::UnloadUnusedAssets() {
    // Clearing first drops the package's own references. Assets of valid handles survive this, as
    // their states own them too, and are then entered again; a released state has an empty list
    // and adds nothing.
    retained_.clear();
    for (const auto& load : loads_) {
        if (const auto state = load.lock()) {
            for (const auto& asset : state->assets) retained_.emplace(asset.get(), asset);
        }
    }
}

}  // namespace Engine

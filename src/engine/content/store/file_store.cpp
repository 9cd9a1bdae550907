/*
 * Finds, checks and reads the files of one package, in the order shipped folder, download cache,
 * server. `Prepare` starts one `Fetch` per bundle hash, which waits for a slot of the
 * `LoadScheduler`, lets `FindOrDownload` settle on an intact copy and records its path in
 * `prepared_`; `Read` then opens the archive at that path. Disk work that may take long runs in
 * the background on copies or shared results, while the maps are touched on the main thread only.
 * `Close` sets a shared flag that queued fetches and running requests look at.
 */
#include "engine/content/store/file_store.h"

#include <chrono>
#include <filesystem>

#include "engine/async/background.h"
#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/content/store/scheduler.h"
#include "engine/net/http/web.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kKeptManifest = "current.manifest";
// Reaching this number closes all open archives, not just the oldest.
constexpr std::size_t kMaxOpenArchives = 32;

void DeleteFiles(const std::string& folder, std::string_view extension) {
    if (!fs::exists(folder)) return;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == extension) fs::remove(entry.path());
    }
}

// The size is compared first because it costs no reading, and a missing file fails there too:
// `file_size` then gives the largest possible value. The parameters are copies, as the coroutine
// can outlive the caller's arguments.
Task<bool> IsIntact(Manifest::Bundle bundle, std::string path) {
    std::error_code missing;
    if (fs::file_size(path, missing) != bundle.size) co_return false;
    const auto hash = std::make_shared<std::string>();
    try {
        co_await RunInBackground([hash, path] { *hash = Digest::OfFile(Digest::Kind::Sha256, path); });
    } catch (const IoError&) {
        co_return false;
    }
    co_return *hash == bundle.hash;
}

/// A download on its way into the cache. It takes its place only when it has turned out right.
class IncomingBundle {
public:
    explicit IncomingBundle(std::string path) : file_(std::move(path)) {}

    void Add(ByteView piece) {
        file_.Write(piece);
        digest_.Add(piece);
        size_ += piece.size();
    }

    // Nothing reaches the final path before both checks pass. If 1000 of 1200 bytes came, the size
    // check throws and the file is not committed, even when the server reported success.
    void Commit(const Manifest::Bundle& bundle) {
        if (size_ != bundle.size) throw ContentError(Format("It has {0} bytes in place of {1}", size_, bundle.size));
        if (digest_.Finish() != bundle.hash) throw ContentError("Its SHA-256 is wrong");
        file_.Commit();
    }

private:
    PendingFile file_;
    Digest digest_{Digest::Kind::Sha256};
    std::uint64_t size_ = 0;
};

// Makes the address differ from one call to the next, so that a cache on the way has no stored
// answer for it. The number is in microseconds since the clock's epoch: "a.version" becomes
// "a.version?N", and "a.version?x=1" becomes "a.version?x=1&N".
std::string WithTimeStamp(const std::string& url) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return Format("{0}{1}{2}", url, Contains(url, "?") ? '&' : '?', now / std::chrono::microseconds(1));
}

void AddFailure(std::string& failures, const std::string& url, std::string_view reason) {
    failures += Format("{0}{1}: {2}", failures.empty() ? "" : "; ", url, reason);
}

}  // namespace

// The subscription captures `this`. Its member is declared after `open_`, so it is destroyed
// before the map that its callback clears.
FileStore::FileStore(std::string shippedFolder, std::string cacheFolder, std::shared_ptr<IRemoteServices> remote)
    : shippedFolder_(std::move(shippedFolder)),
      cacheFolder_(std::move(cacheFolder)),
      remote_(std::move(remote)),
      closeArchives_(LoadScheduler::Instance().sliceEnded.Subscribe([this] { open_.clear(); })) {}

Task<> FileStore::Open() {
    if (!remote_) return CompletedTask();
    return RunInBackground([folder = cacheFolder_] {
        // A cache that can't be written fails the downloads that need it, and leaves what is shipped usable.
        std::error_code reportedByDownloads;
        fs::create_directories(folder, reportedByDownloads);
        // This has to end before the first download starts, whose pending file it would delete as
        // well.
        if (!reportedByDownloads) DeleteFiles(folder, PendingFile::kSuffix);
    });
}

// The main address comes first. An empty result tells the callers that there is no server to ask,
// either because `remote_` is null or because both addresses are the shipped file itself.
std::vector<std::string> FileStore::Addresses(const std::string& fileName) const {
    if (!remote_) return {};
    std::vector<std::string> urls{remote_->GetRemoteMainURL(fileName), remote_->GetRemoteFallbackURL(fileName)};
    if (urls.front() == urls.back()) urls.pop_back();
    // Until a server is known, the remote root is the shipped folder itself.
    std::erase_if(urls, [&](const fs::path& url) { return url == JoinPath(shippedFolder_, fileName); });
    return urls;
}

Task<std::string> FileStore::FetchText(std::string fileName, bool appendTimeStamp, double timeoutSeconds) {
    const std::vector<std::string> urls = Addresses(fileName);
    if (urls.empty()) {
        const WebResponse response = co_await Web::GetShipped(JoinPath(shippedFolder_, fileName));
        if (!response.Succeeded()) throw IoError(response.error);
        co_return response.Text();
    }
    std::string failures;
    for (const std::string& url : urls) {
        // The request holds the shared flag and not `this`, so asking whether it is cancelled
        // never touches the store.
        const WebResponse response = co_await Web::Send({.url = appendTimeStamp ? WithTimeStamp(url) : url,
                                                         .timeoutSeconds = timeoutSeconds,
                                                         .isCancelled = [closed = closed_] { return closed->load(); }});
        if (response.Succeeded()) co_return response.Text();
        AddFailure(failures, url, response.error);
    }
    throw IoError(failures);
}

Task<std::shared_ptr<const Manifest>> FileStore::LoadLocalManifest(std::string package) {
    const auto found = std::make_shared<std::shared_ptr<const Manifest>>();
    const std::string kept = remote_ ? JoinPath(cacheFolder_, kKeptManifest) : "";
    co_await RunInBackground([found, kept, package, shipped = shippedFolder_] {
        // The path comes from a function so that working it out lies inside the `try` too: the
        // shipped path needs the version file, which may be missing itself.
        const auto tryRead = [&](const std::function<std::string()>& path) {
            try {
                *found = std::make_shared<Manifest>(Manifest::Parse(ReadTextFile(path())));
            } catch (const Error&) {  // Missing or damaged: the next update brings another.
            }
        };
        tryRead([&] { return kept; });
        // A readable kept manifest wins, whatever version is shipped.
        if (*found) return;
        tryRead([&] {
            const std::string version = ReadTextFile(JoinPath(shipped, VersionFileName(package)));
            return JoinPath(shipped, ManifestFileName(package, Trim(version)));
        });
    });
    co_return *found;
}

Task<> FileStore::KeepManifest(std::string text) {
    if (!remote_) return CompletedTask();
    return RunInBackground(
        [path = JoinPath(cacheFolder_, kKeptManifest), text = std::move(text)] { WriteFile(path, text); });
}

Task<> FileStore::Prepare(Manifest::Bundle bundle, std::uint32_t priority) {
    if (IsPrepared(bundle)) return CompletedTask();
    if (const auto running = fetching_.find(bundle.hash); running != fetching_.end()) return running->second;
    Task<> fetch = Fetch(bundle, priority);
    // A fetch may end before `Fetch` returns, and has then erased its hash already. Adding it now
    // would leave a finished task here for good, and a failed one would be handed to every later
    // caller.
    if (!fetch.IsDone()) fetching_.emplace(bundle.hash, fetch);
    return fetch;
}

Task<> FileStore::Fetch(Manifest::Bundle bundle, std::uint32_t priority) {
    // The maps are used after the waits below, so the coroutine holds the store itself.
    const auto self = shared_from_this();
    co_await LoadScheduler::Instance().BeginFetch(priority);
    std::exception_ptr failure;
    // The failure is kept until the cleanup is done, as the slot must be given back on either
    // path. The hash goes before `EndFetch`, which can start other fetches at once, and before the
    // waiters resume, so that one who retries gets a new fetch.
    try {
        std::string path = co_await FindOrDownload(bundle);
        prepared_[bundle.hash] = std::move(path);
    } catch (...) {
        failure = std::current_exception();
    }
    fetching_.erase(bundle.hash);
    LoadScheduler::Instance().EndFetch();
    if (failure) std::rethrow_exception(failure);
}

Task<std::string> FileStore::FindOrDownload(Manifest::Bundle bundle) {
    // Looked at only after the wait for a slot, so fetches still queued when `Close` is called end
    // here.
    if (*closed_) throw CancelledError();
    std::string shipped = JoinPath(shippedFolder_, bundle.FileName());
    if (co_await IsIntact(bundle, shipped)) co_return shipped;

    std::string cached = JoinPath(cacheFolder_, bundle.FileName());
    if (remote_) {
        if (co_await IsIntact(bundle, cached)) co_return cached;
        std::error_code ignored;
        // The copy is missing or damaged at this point. A missing one is the usual case, hence the
        // ignored error.
        fs::remove(cached, ignored);
    }

    std::string failures;
    // A download with the wrong size or hash counts as a failure like a broken connection, so the
    // next address still gets its chance.
    for (const std::string& url : Addresses(bundle.FileName())) {
        try {
            co_await Download(bundle, url, cached);
            co_return cached;
        } catch (const Error& error) {
            AddFailure(failures, url, error.what());
        }
    }
    throw ContentError(failures.empty() ? Format("The bundle '{0}' is missing or damaged", shipped) : failures);
}

Task<> FileStore::Download(Manifest::Bundle bundle, std::string url, std::string path) {
    // Each attempt has its own file and digest, so bytes from a failed address don't mix with
    // those of the next. The callback shares ownership of it.
    const auto incoming = std::make_shared<IncomingBundle>(path);
    const WebResponse response =
        co_await Web::Send({.url = url,
                            .maxBytes = bundle.size,
                            .receive = [incoming](std::uint64_t, ByteView piece) { incoming->Add(piece); },
                            .isCancelled = [closed = closed_] { return closed->load(); }});
    if (!response.Succeeded()) throw IoError(response.error);
    incoming->Commit(bundle);
}

std::optional<Bytes> FileStore::Read(const Manifest::Bundle& bundle, const std::string& location) {
    const auto path = prepared_.find(bundle.hash);
    if (path == prepared_.end()) throw ContentError("Its bundle has not been fetched");
    if (open_.size() >= kMaxOpenArchives) open_.clear();
    try {
        // The archive is opened only if the hash is not in the map yet; further reads in the same
        // time slice reuse it.
        return open_.try_emplace(bundle.hash, path->second).first->second.Read(location);
    } catch (const ContentError&) {
        // Both entries go, so that `IsPrepared` turns false and the next `Prepare` checks the file
        // again. Erasing from `open_` leaves the iterator into `prepared_` valid.
        open_.erase(bundle.hash);
        prepared_.erase(path);
        throw;
    }
}

Task<> FileStore::ClearCache() {
    // Zero is the lowest priority, so turns that loads have queued with a higher one come first.
    co_await LoadScheduler::Instance().Turn(0);
    if (!remote_) co_return;
    // On the main thread, so that no load can take a bundle for prepared while its file goes.
    std::erase_if(prepared_, [&](const auto& entry) { return entry.second.starts_with(cacheFolder_); });
    // The kept manifest has another extension and stays.
    DeleteFiles(cacheFolder_, ".bundle");
}

}  // namespace Engine

#include <cstdio>
#include <filesystem>
#include <future>
#include <random>
#include <thread>

#include <curl/curl.h>

#include "engine/base/application.h"
#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "engine/content/packages.h"
#include "engine/scene/frame.h"
#include "framework/core/logs/log.h"
#include "framework/startup/download/http_download.h"
#include "measure.h"
#include "publishing.h"
#include "support/server/loopback_server.h"
#include "support/temp_folder.h"

using namespace Engine;

namespace {

constexpr std::size_t kMebibyte = 1 << 20;
constexpr std::size_t kFileSize = 128 * kMebibyte;
constexpr int kBundles = 64;

std::string Noise(std::size_t size, unsigned seed) {
    std::minstd_rand random(seed + 1);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() >> 8);
    return bytes;
}

struct Site : IRemoteServices {
    Site() {
        server.ServeFolder(served.Path());
        Application::Host().SetFolders(shipped.Path(), home.Path());
    }
    ~Site() override {
        Packages::Destroy();
        Frame::Shutdown();
    }

    std::string GetRemoteMainURL(const std::string& file) const override { return server.Url("/" + file); }
    std::string GetRemoteFallbackURL(const std::string& file) const override { return GetRemoteMainURL(file); }

    Testing::TempFolder served, shipped, home;
    Testing::LoopbackServer server;
};

/// The body of each iteration is timed; `prepare` is not.
void Measure(benchmark::State& state, const std::function<void()>& prepare, const std::function<bool()>& body) {
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        if (!body()) return state.SkipWithError("The transfer failed");
    }
}

/// Fetches into files over one connection, with the library's defaults.
class BareCurl {
public:
    ~BareCurl() { curl_easy_cleanup(curl_); }

    bool Fetch(const std::string& url, const std::string& path, Digest* digest = nullptr) {
        file_ = std::fopen(path.c_str(), "wb");
        digest_ = digest;
        curl_easy_setopt(curl_, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl_, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, &Write);
        curl_easy_setopt(curl_, CURLOPT_WRITEDATA, this);
        const CURLcode code = curl_easy_perform(curl_);
        return std::fclose(file_) == 0 && code == CURLE_OK;
    }

private:
    static std::size_t Write(char* data, std::size_t, std::size_t size, void* context) {
        const auto& self = *static_cast<BareCurl*>(context);
        if (self.digest_ != nullptr) self.digest_->Add(AsBytes({data, size}));
        return std::fwrite(data, 1, size, self.file_);
    }

    CURL* curl_ = curl_easy_init();
    std::FILE* file_ = nullptr;
    Digest* digest_ = nullptr;
};

struct FileSite : Site {
    FileSite() { served.Write("patch", Noise(kFileSize, 0)); }

    static FileSite& Get() {
        static FileSite site;
        return site;
    }
    static void Clear() { std::filesystem::remove(Get().path); }

    const std::string url = server.Url("/patch");
    const std::string path = home.Path("patch");
};

void Download(benchmark::State& state) {
    Measure(state, FileSite::Clear, [&site = FileSite::Get()] {
        std::promise<bool> ended;
        HttpDownLoad download;
        download.DownLoad(
            site.url, site.path, kFileSize, [&] { ended.set_value(true); }, [&] { ended.set_value(false); });
        return ended.get_future().get();
    });
}

void BareDownload(benchmark::State& state) {
    Measure(state, FileSite::Clear, [&site = FileSite::Get()] { return BareCurl().Fetch(site.url, site.path); });
}

struct PackageSite : Site {
    PackageSite() {
        const Testing::TempFolder content;
        for (int i = 0; i < kBundles; ++i) content.Write(Format("{0}/sound.ogg", i), Noise(kMebibyte, i));
        manifest = Publishing::BuildPackage("main", "1", content.Path(), served.Path());
    }

    static const std::shared_ptr<PackageSite>& Get() {
        static const auto site = std::make_shared<PackageSite>();
        return site;
    }
    static void Clear() {
        Packages::Destroy();
        std::filesystem::remove_all(Get()->cache);
        std::filesystem::create_directories(Get()->cache);
    }

    Manifest manifest;
    const std::string cache = home.Path("packages/main");
};

/// Frames follow each other as fast as they can, so the figure holds no waiting for a display.
template <class T>
T Await(Task<T> task) {
    while (!task.IsDone()) {
        Frame::Step(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return task.Result();
}

void PackageLoad(benchmark::State& state) {
    Measure(state, PackageSite::Clear, [&site = PackageSite::Get()] {
        Packages::Initialize(Framework::Log::Pack());
        const auto package = Packages::Create("main");
        Await(package->Initialize(HostParameters{site}));
        Await(package->UpdateManifest("1"));
        std::vector<AssetHandle> handles;
        for (const auto& [location, entry] : site->manifest.assets) {
            handles.push_back(package->LoadAssetAsync<TextAsset>(location));
        }
        for (const AssetHandle& handle : handles) {
            Await(handle.Completion());
            if (!handle.Succeeded()) return false;
        }
        return true;
    });
}

void BarePackageLoad(benchmark::State& state) {
    Measure(state, PackageSite::Clear, [&site = *PackageSite::Get()] {
        BareCurl curl;
        for (const Manifest::Bundle& bundle : site.manifest.bundles) {
            Digest digest(Digest::Kind::Sha256);
            const std::string name = bundle.FileName();
            if (!curl.Fetch(site.GetRemoteMainURL(name), JoinPath(site.cache, name), &digest)) return false;
            if (digest.Finish() != bundle.hash) return false;
        }
        return true;
    });
}

}  // namespace

KAVEL_RATIO("download", 1.2, Download, BareDownload)
KAVEL_RATIO("package-load", 1.5, PackageLoad, BarePackageLoad)

#include <cstdio>
#include <filesystem>
#include <future>
#include <random>
#include <thread>

#include <curl/curl.h>

#include "engine/base/application.h"
#include "engine/base/digest.h"
#include "engine/scene/frame.h"
#include "framework/startup/boot/asset_package_helper.h"
#include "framework/startup/download/http_download.h"
#include "measure.h"
#include "publishing.h"
#include "support/server/loopback_server.h"
#include "support/temp_folder.h"

namespace {

using namespace Engine;

constexpr std::size_t kMebibyte = 1 << 20;
constexpr std::size_t kDownloadSize = 128 * kMebibyte;
constexpr int kBundles = 64;

/// Bytes that don't compress, like those of pictures and sounds.
std::string Noise(std::size_t size) {
    static std::mt19937 random;
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

std::string LocationOf(int index) { return Format("Assets/{0}/file.bytes", index); }

struct Site {
    Testing::TempFolder remote, home;
    Testing::LoopbackServer server;

    Site() { server.ServeFolder(remote.Path()); }
};

struct DownloadSite : Site {
    DownloadSite() { remote.Write("large", Noise(kDownloadSize)); }
};

struct PackageSite : Site {
    Manifest manifest;

    PackageSite() {
        const Testing::TempFolder content;
        for (int i = 0; i < kBundles; ++i) content.Write(LocationOf(i), Noise(kMebibyte));
        manifest = Publishing::BuildPackage("main", "1", content.Path(), remote.Path());
        Application::Host().SetFolders(home.Path("shipped"), home.Path());
    }
};

template <class T>
T& The() {
    static T site;
    return site;
}

/// Bare libcurl on one kept connection, writing what it gets to a file and, if there is one, to a hash.
class BareClient {
public:
    ~BareClient() { curl_easy_cleanup(curl_); }

    void Fetch(const std::string& url, const std::string& path, Digest* digest) {
        file_ = std::fopen(path.c_str(), "wb");
        digest_ = digest;
        curl_easy_setopt(curl_, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl_, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(curl_, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, &Take);
        const CURLcode result = curl_easy_perform(curl_);
        std::fclose(file_);
        if (result != CURLE_OK) throw IoError(curl_easy_strerror(result));
    }

private:
    static std::size_t Take(char* data, std::size_t, std::size_t size, BareClient* self) {
        if (self->digest_ != nullptr) self->digest_->Add(AsBytes({data, size}));
        return std::fwrite(data, 1, size, self->file_);
    }

    CURL* curl_ = curl_easy_init();
    std::FILE* file_ = nullptr;
    Digest* digest_ = nullptr;
};

void Forget(benchmark::State& state, const std::string& path) {
    state.PauseTiming();
    std::filesystem::remove_all(path);
    state.ResumeTiming();
}

void OurDownload(benchmark::State& state) {
    auto& site = The<DownloadSite>();
    for (auto _ : state) {
        Forget(state, site.home.Path("large"));
        std::promise<bool> ended;
        HttpDownLoad download;
        download.DownLoad(
            site.server.Url("/large"), site.home.Path("large"), kDownloadSize, [&] { ended.set_value(true); },
            [&] { ended.set_value(false); });
        if (!ended.get_future().get()) throw IoError("The download failed");
    }
}

void BareDownload(benchmark::State& state) {
    auto& site = The<DownloadSite>();
    for (auto _ : state) {
        Forget(state, site.home.Path("large"));
        BareClient().Fetch(site.server.Url("/large"), site.home.Path("large"), nullptr);
    }
}

template <class T>
T Finish(Task<T> task) {
    while (!task.IsDone()) {
        Frame::Step(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return task.Result();
}

void OurPackageLoad(benchmark::State& state) {
    auto& site = The<PackageSite>();
    using Framework::AssetPackageHelper::RemoteServices;
    for (auto _ : state) {
        Forget(state, site.home.Path("packages"));
        Framework::AssetPackageHelper::Initialize();
        const auto package = Packages::Create("main");
        Finish(package->Initialize(HostParameters{std::make_shared<RemoteServices>(site.server.Url(), site.server.Url())}));
        Finish(package->UpdateManifest("1"));
        std::vector<AssetHandle> handles;
        for (int i = 0; i < kBundles; ++i) handles.push_back(package->LoadAssetAsync<TextAsset>(LocationOf(i)));
        for (const AssetHandle& handle : handles) {
            Finish(handle.Completion());
            if (!handle.Succeeded()) throw IoError(handle.LastError());
        }
        Packages::Destroy();
    }
}

void BarePackageLoad(benchmark::State& state) {
    auto& site = The<PackageSite>();
    for (auto _ : state) {
        Forget(state, site.home.Path("bare"));
        std::filesystem::create_directory(site.home.Path("bare"));
        BareClient client;
        for (const Manifest::Bundle& bundle : site.manifest.bundles) {
            Digest digest(Digest::Kind::Sha256);
            client.Fetch(site.server.Url("/" + bundle.FileName()), site.home.Path("bare/" + bundle.FileName()), &digest);
            if (!bundle.FileName().starts_with(digest.Finish())) throw IoError("A bundle is damaged");
        }
    }
}

}  // namespace

KAVEL_RATIO("download", 1.2, OurDownload, BareDownload)
KAVEL_RATIO("package-load", 1.5, OurPackageLoad, BarePackageLoad)

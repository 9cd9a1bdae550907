/*
 * Takes the content packages from creation to readiness, and holds them in one shared state. A
 * loader initialises its package, asks for the version, and updates the manifest to that version;
 * only then does the package appear in the state. A step that fails is repeated in place, without
 * a limit, until it succeeds or `Destroy` cancels the token that the steps share. The download URL
 * has to be set before the initialisation of the packages that should use it.
 */
#include "framework/startup/boot/asset_package_helper.h"

#include <chrono>

#include "engine/async/cancellable.h"
#include "engine/async/main_loop.h"
#include "engine/base/application.h"
#include "engine/base/files.h"
#include "engine/base/immortal.h"
#include "engine/base/text.h"
#include "framework/startup/boot/boot_screens.h"
#include "framework/startup/platform/runtime_info.h"
#include "framework/startup/shipped/framework_language_manager.h"

using namespace Engine;
using namespace Config;

namespace Framework::AssetPackageHelper {
namespace {

constexpr int kTimeSliceMilliseconds = 30;
constexpr double kRequestTimeoutSeconds = 60;

using PackagePtr = std::shared_ptr<Package>;

struct State {
    PackagePtr inner, main, assembly, db;
    /// Cancelled by `Destroy`: the loaders of the packages that it destroys end then.
    CancellationSource life;
    // Holds until `SetDownloadURL` replaces it.
    std::string downloadUrl = Format("{0}/{1}", Application::Host().streamingAssetsPath, Packages::kDefaultFolderName);
};

// Measures from its construction, so it stands first in a loader and also counts the time that the
// user takes to close message boxes. The steady clock is not moved by changes of the system time.
class Stopwatch {
public:
    void Report(std::string_view step) const {
        const auto elapsed = std::chrono::steady_clock::now() - start_;
        // The doubled braces outlast the first formatting: "LoadDBPackage" gives
        // "LOADTIME|Bootstrap.LoadDBPackage|{0}", and the log then puts the milliseconds in.
        Log::Startup().I(Format("LOADTIME|Bootstrap.{0}|{{0}}", step),
                         std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Either builds the file list now and takes the root that the build returns, or relies on the
// result of an earlier build. For a package "main" that is
// "Bundles/StandaloneWindows64/main/Simulate" in the project folder, which must then exist
// already.
SimulateParameters Simulation(const std::string& name) {
    if (GameEntry::Instance()->ReloadPackEditorFileList) {
        std::string root = Packages::SimulateBuild(name);
        Console::Warning("PACK 重载文件列表 开始 " + name);
        return {std::move(root)};
    }
    Console::Warning("PACK 重载文件列表 跳过 " + name);
    return {JoinPath(Packages::ProjectFolder(), "Bundles/StandaloneWindows64/" + name + "/Simulate")};
}

// The order of the tests counts: simulation applies to the inner package as well, but in every
// other mode that package is offline. The remaining ones get the download URL as both main and
// fallback address, copied at this moment, so a later `SetDownloadURL` does not reach them.
PlayModeParameters ParametersFor(const std::string& name, PackagePlayMode playMode) {
    if (playMode == PackagePlayMode::EditorSimulate) return Simulation(name);
    if (playMode == PackagePlayMode::Offline || name == GlobalConfig::InnerPackageName) return OfflineParameters();
    return HostParameters{std::make_shared<RemoteServices>(DownloadURL(), DownloadURL())};
}

// Gives lines such as "LoadPackage|STEP_PACKAGE_INIT|START|main". In the steps below, a START with
// no END before the next START of the same package is an attempt that failed.
void Mark(std::string_view step, std::string_view edge, const Package& package) {
    Log::Pack().I(Format("LoadPackage|{0}|{1}|{2}", step, edge, package.Name()));
}

void NoteLocalVersion(const Package& package) {
    if (!package.IsValid()) return;
    Mark("PackageValid", "START", package);
    Log::Pack().I("package local version: " + package.Name() + "|" + package.Version());
    Mark("PackageValid", "END", package);
}

// Each step ends with a `CancelledError`, and logs nothing more, once its package is destroyed.

/// Waits for the user to close the message box; then the next attempt begins.
Task<> AskToRetry(PackagePtr package, std::string textId, CancellationToken token) {
    // The empty entry makes `ShowTip` fall back on `GameEntry::Instance()`.
    co_await Bootstrap::ShowTip(RuntimeInfo::GetLanguageByLandId(textId), {}, token);
    NoteLocalVersion(*package);
}

Task<> InitPackage(PackagePtr package, CancellationToken token) {
    while (true) {
        Mark("STEP_PACKAGE_INIT", "START", *package);
        // The parameters are made anew for each attempt, so a URL or play mode that changed after
        // a failure counts in the next one.
        co_await WithCancellation(package->Initialize(ParametersFor(package->Name(), GameEntry::Instance()->EPlayMode)),
                                  token);
        if (package->InitializeStatus() == OperationStatus::Succeeded) break;
        Log::Pack().E("Init package fail: " + package->Name());
        co_await NextFrame();  // However quickly it fails, the client goes on drawing.
        // `Destroy` may have come during that frame. Without this check the loop would start again
        // on a destroyed package.
        token.ThrowIfCancelled();
    }
    Mark("STEP_PACKAGE_INIT", "END", *package);
}

/// The version to use: the server's, capped if it is a whole number.
Task<std::string> CheckVersion(PackagePtr package, int maxVersion, CancellationToken token) {
    while (true) {
        Mark("STEP_PACKAGE_CHECK_VERSION", "START", *package);
        const PackageResult result =
            co_await WithCancellation(package->RequestVersion(true, kRequestTimeoutSeconds), token);
        if (result.Succeeded()) {
            Log::Pack().I("load package [" + package->Name() + "] update version: " + result.version);
            Mark("STEP_PACKAGE_CHECK_VERSION", "END", *package);
            // With a cap of 100, "120" becomes "100" and "80" stays "80". A version that is no
            // number, such as "beta", is passed on uncapped.
            const auto number = ParseNumber<int>(result.version);
            co_return number ? ToText(std::min(*number, maxVersion)) : result.version;
        }
        Log::Pack().E("load package update version fail: " + package->Name());
        Log::Pack().E("load package update version fail error: " + result.error);
        co_await AskToRetry(package, "common_code_220", token);
    }
}

// Each attempt uses the same version; the server is not asked for a newer one after a failure.
Task<> CheckManifest(PackagePtr package, std::string version, CancellationToken token) {
    while (true) {
        Mark("STEP_PACKAGE_CHECK_MANIFEST", "START", *package);
        if ((co_await WithCancellation(package->UpdateManifest(version, kRequestTimeoutSeconds), token)).Succeeded()) {
            break;
        }
        Log::Pack().E("load package update manifest fail: " + package->Name());
        co_await AskToRetry(package, "common_code_221", token);
    }
    Mark("STEP_PACKAGE_CHECK_MANIFEST", "END", *package);
}

Task<PackagePtr> LoadPackage(PackagePtr package, int maxVersion) {
    // Taken once for the whole chain, which thus belongs to the life that was current at its
    // start. A loader begun after `Destroy` gets the token of the new source.
    const CancellationToken token = Immortal<State>().life.Token();
    co_await InitPackage(package, token);
    NoteLocalVersion(*package);
    const std::string version = co_await CheckVersion(package, maxVersion, token);
    co_await CheckManifest(package, version, token);
    co_return package;
}

// The two arguments are evaluated in no fixed order, so neither may depend on the other.
Task<PackagePtr> LoadRemotePackage(const char* name) { return LoadPackage(Packages::Create(name), GetHotfixVersion()); }

}  // namespace

const PackagePtr& InnerPackage() { return Immortal<State>().inner; }
const PackagePtr& MainPackage() { return Immortal<State>().main; }
const PackagePtr& AssemblyPackage() { return Immortal<State>().assembly; }
const PackagePtr& DBPackage() { return Immortal<State>().db; }
std::string DownloadURL() { return Immortal<State>().downloadUrl; }
void SetDownloadURL(std::string url) { Immortal<State>().downloadUrl = std::move(url); }

void Initialize() {
    if (Packages::IsInitialized()) return;
    Packages::Initialize(Log::Pack());
    Packages::SetTimeSlice(kTimeSliceMilliseconds);
}

void Destroy() {
    // The new source is in place before the old one is cancelled, so that whatever the cancelling
    // sets off finds a live token. The cancelling precedes the destruction of the packages, so
    // that the loaders end by their token and do not take the closed packages for failures to
    // retry.
    std::exchange(Immortal<State>().life, CancellationSource()).Cancel();
    Packages::Destroy();
}

Task<> LoadInnerPackage() {
    const Stopwatch watch;
    Log::Startup().I("Bootstrap.LoadInnerPackage");
    const PackagePtr package = Packages::Create(GlobalConfig::InnerPackageName);
    Log::Startup().I("Bootstrap.LoadInnerPackage|CreatePackage end");
    // The cap is the build's own version, so this loader does not need the channel version, unlike
    // the remote ones.
    co_await LoadPackage(package, GlobalConfig::BuildTimePackVersion);
    Log::Startup().I("Bootstrap.LoadInnerPackage|LoadPackage end");
    Packages::SetDefault(package);
    Log::Startup().I("Bootstrap.LoadInnerPackage|SetDefaultPackage end");
    // Reached only when all steps have succeeded. A cancelled loader leaves the earlier value as
    // it was.
    Immortal<State>().inner = package;
    watch.Report("LoadInnerPackage");
}

Task<> LoadMainPackage() {
    const Stopwatch watch;
    Log::Startup().I("AssetPackageHelper.LoadMainPackage");
    const PackagePtr package = co_await LoadRemotePackage(GlobalConfig::MainPackageName);
    // From here on, code that asks for `Packages::Default()`, as the loader of the symbol text
    // does, gets this package instead of the inner one.
    Packages::SetDefault(package);
    Immortal<State>().main = package;
    watch.Report("LoadMainPackage");
}

Task<> LoadDBPackage() {
    const Stopwatch watch;
    // Not made the default, so its users have to go through `DBPackage`.
    Immortal<State>().db = co_await LoadRemotePackage(GlobalConfig::DBPackageName);
    watch.Report("LoadDBPackage");
}

Task<> LoadAssemblyPackage() {
    const Stopwatch watch;
    Immortal<State>().assembly = co_await LoadRemotePackage(GlobalConfig::AssemblyPackageName);
    watch.Report("LoadAssemblyPackage");
}

int GetHotfixVersion() {
    // A channel version of 105 over a build of 100 gives 105, and one of 95 gives 100: the cap
    // does not fall below what the build came with.
    return std::max(RuntimeInfo::RequireChannelVersion().version, GlobalConfig::BuildTimePackVersion);
}

std::string GetMainPackageVersion() { return MainPackage() ? MainPackage()->Version() : std::string(); }

void UnloadUnusedAssets() {
    for (const PackagePtr& package : {MainPackage(), InnerPackage(), AssemblyPackage(), DBPackage()}) {
        // A package whose loader has not ended is still null.
        if (package) package->UnloadUnusedAssets();
    }
}

Task<> ClearPackageAllCacheBundleFiles() {
    for (const PackagePtr& package : Packages::All()) {
        const PackageResult result = co_await package->ClearCacheFiles();
        // One failure does not keep the remaining packages from being cleared, and the caller is
        // not told of it.
        if (!result.Succeeded()) Console::Error(result.error);
    }
}

Task<> LoadEntryAsset() {
    const Stopwatch watch;
    co_await RuntimeInfo::LoadPlatformConfig();
    FrameworkLanguageManager::Instance()->Init(GameEntry::Instance()->MultLanguage);
    watch.Report("LoadEntryAsset");
}

}  // namespace Framework::AssetPackageHelper

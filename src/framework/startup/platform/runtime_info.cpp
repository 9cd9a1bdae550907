#include "framework/startup/platform/runtime_info.h"

#include <atomic>

#include "engine/base/application.h"
#include "engine/base/immortal.h"
#include "engine/base/text.h"
#include "engine/net/http/web.h"
#include "framework/core/utils/global_config.h"
#include "framework/core/utils/utility.h"
#include "framework/startup/shipped/entry_bundle.h"
#include "framework/startup/shipped/framework_language_manager.h"

using namespace Engine;

namespace Framework::RuntimeInfo {
namespace {

constexpr double kQueryTimeoutSeconds = 5;

struct State {
    std::optional<ServerConfig> config;
    std::optional<Framework::ChannelVersion> channel;
};

}  // namespace

const std::optional<ServerConfig>& ServerUrlConfig() { return Immortal<State>().config; }
const std::optional<Framework::ChannelVersion>& ChannelVersion() { return Immortal<State>().channel; }

const ServerConfig& RequireServerUrlConfig() {
    if (!ServerUrlConfig()) throw InvalidOperationError("There is no platform config: cfg.txt could not be read");
    return *ServerUrlConfig();
}

const Framework::ChannelVersion& RequireChannelVersion() {
    if (!ChannelVersion()) throw InvalidOperationError("There is no channel version");
    return *ChannelVersion();
}

Task<bool> LoadPlatformConfig(CancellationToken token) {
    const char* location = Config::GlobalConfig::ServerCfgFile;
    try {
        const auto bytes = co_await AssetPackageHelper::LoadBytesWithEntryBundleLocation(location);
        token.ThrowIfCancelled();
        if (!bytes) co_return false;
        Immortal<State>().config = ReadRecord<ServerConfig>(Json::Parse(ValidUtf8(AsText(*bytes))), location);
        co_return true;
    } catch (const CancelledError&) {
        throw;  // Whoever asked has gone: there is nobody to tell.
    } catch (const std::exception& error) {
        Log::Startup().Exception(error);
    }
    co_return false;
}

Task<ErrorType> GetChannelVersionWithErrorCode(CancellationToken token) {
    const std::string address = ChannelVersionAddress(RequireServerUrlConfig(), Utility::AppVersion());
    Log::Startup().I("ChannelVersion url: $" + address);
    // The network thread asks the flag, so that it never holds the token, which belongs to the main thread.
    const auto abandoned = std::make_shared<std::atomic<bool>>(false);
    const ScopedSubscription abandoning = token.OnCancel([abandoned] { *abandoned = true; });
    WebRequest request{.url = address, .timeoutSeconds = kQueryTimeoutSeconds};
    request.isCancelled = [abandoned] { return abandoned->load(); };
    const WebResponse response = co_await Web::Send(std::move(request));
    token.ThrowIfCancelled();  // The start that asked has ended: the answer is nobody's.
    if (!response.Succeeded()) {
        Log::Startup().E(response.error);
        co_return ErrorType::NETWORK;
    }
    try {
        if (auto channel = ReadChannelVersionReply(response.Text())) {
            Immortal<State>().channel = std::move(channel);
            co_return ErrorType::NONE;
        }
    } catch (const std::exception& error) {
        Log::Startup().W(std::string("ChannelVersion json error: $") + error.what());
        Log::Startup().Exception(error);
    }
    co_return ErrorType::DATA_FORMAT;
}

Task<bool> GetChannelVersion() { co_return co_await GetChannelVersionWithErrorCode() == ErrorType::NONE; }

std::string GetLanguageByLandId(const std::string& landId) {
    return FrameworkLanguageManager::Instance()->GetLanguageTxtConfig(landId);
}

std::string GetLanguageInfo() { return FrameworkLanguageManager::Instance()->GetLanguageInfo(); }

bool ChangeLanguage(int iLanguageType) {
    return FrameworkLanguageManager::Instance()->ChangeLanguage(FrameworkLanguageType{iLanguageType});
}

bool IsLanguageSuppose(int iLanguageType) {
    return FrameworkLanguageManager::Instance()->IsLanguageSuppose(FrameworkLanguageType{iLanguageType});
}

bool NetAvailable() { return Application::Host().internetReachable; }

void NeverSleep(bool need) {
    Application::Settings().sleepTimeout =
        need ? ApplicationSettings::kNeverSleep : ApplicationSettings::kSystemSleepSetting;
}

std::string MobileInfo() {
    const HostInfo& host = Application::Host();
    const std::string lines[] = {
        "DumpSolutionInfo:",
        Format("  targetFrameRate: {0}", Application::Settings().targetFrameRate),
        Format("  screen aspect: {0}-{1}", host.screenSize.x, host.screenSize.y),
        Format("  encoding: {0}", host.textEncoding),
        "DumpAppInfo:",
        Format("  platform: {0}", host.platform),
        Format("  dataPath: {0}", host.dataPath),
        Format("  persistentDataPath: {0}", host.persistentDataPath),
        Format("  temporaryCachePath: {0}", host.temporaryCachePath),
        Format("  CPU核数 : {0}", host.processorCount),
        Format("  CPU型号 : {0}", host.processorType),
        Format("  设备ID  : {0}", host.deviceIdentifier),
        Format("  操作系统: {0}", host.operatingSystem),
        Format("  内存容量: {0}", host.systemMemoryMegabytes),
        Format("  显存容量: {0}", host.graphicsMemoryMegabytes),
        Format("  显卡设备: {0}", host.graphicsDeviceName),
    };
    return Join(lines, "\n") + "\n";
}

}  // namespace Framework::RuntimeInfo

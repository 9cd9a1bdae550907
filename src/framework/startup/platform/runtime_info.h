#pragma once

#include <optional>
#include <string>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "framework/startup/platform/channel_version.h"
#include "framework/startup/platform/server_config.h"

/// What the run knows of its platform, its channel, its language and its device. `IsAppStopRun` is in
/// boot/game_entry.h. Main thread only.
namespace Framework::RuntimeInfo {

enum class ErrorType { NONE, NETWORK, DATA_FORMAT };

/// Each is none until its first successful read, and is never cleared, not even by a restart.
const std::optional<ServerConfig>& ServerUrlConfig();
const std::optional<Framework::ChannelVersion>& ChannelVersion();
/// The same for code that can't do without; these throw `InvalidOperationError`.
const ServerConfig& RequireServerUrlConfig();
const Framework::ChannelVersion& RequireChannelVersion();

/// False when "cfg.txt" is missing or, after a logged failure, unreadable. Once `token` is cancelled the read ends with
/// a `CancelledError`: whatever it brings is neither logged nor kept.
Engine::Task<bool> LoadPlatformConfig(Engine::CancellationToken token = {});
/// Asks the platform server once. Fails without a platform config. Cancelling `token` aborts the request, and the query
/// ends with a `CancelledError`: whatever the answer, it is neither logged nor kept.
Engine::Task<ErrorType> GetChannelVersionWithErrorCode(Engine::CancellationToken token = {});
Engine::Task<bool> GetChannelVersion();

/// A start-up text; empty for an unknown id.
std::string GetLanguageByLandId(const std::string& landId);
std::string GetLanguageInfo();
/// Whether the language was set.
bool ChangeLanguage(int iLanguageType);
bool IsLanguageSuppose(int iLanguageType);

bool NetAvailable();
void NeverSleep(bool need);
/// A dump of the device and the application, a fact on each line.
std::string MobileInfo();

}  // namespace Framework::RuntimeInfo

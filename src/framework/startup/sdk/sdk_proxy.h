#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/modules/native_sdk.h"

/// Calls the static methods of the publishing channel's Java class. No call fails its caller: a missing class and
/// every exception are logged on "System". Main thread only.
namespace SdkProxy {

inline constexpr char PROXY_CLS_NAME[] = "com.qelv.proxy.Manager";

inline constexpr char EvtOpenGame[] = "open_game";
inline constexpr char EvtFetchVersion[] = "fetch_version";
inline constexpr char EvtInitVersion[] = "init_version";
inline constexpr char EvtInitLoading[] = "init_loading";
inline constexpr char EvtInitVideo[] = "init_video";
inline constexpr char EvtShowVideo[] = "show_video";
inline constexpr char EvtLoadHotfixDll[] = "load_hotfix_dll";
inline constexpr char EvtCallHotfix[] = "call_hotfix_dll";
// These are for the game-logic modules to report.
inline constexpr char EvtStartUpdate[] = "start_update";
inline constexpr char EvtFinishUpdate[] = "finish_update";
inline constexpr char EvtStartingUpdate[] = "starting_update";
inline constexpr char EvtFinishedUpdate[] = "finished_update";
inline constexpr char EvtLoadAOTDll[] = "load_aotdll_meta";

void TrackEvent(std::string_view name);
void SetRechargeUrl(std::string_view url);
/// The SDK's language code; none when the call fails.
std::optional<std::string> GetLanguage();

namespace Detail {
/// The first alternative when the call fails.
Engine::SdkValue CallWithReturn(const std::string& funcName, const std::vector<Engine::SdkValue>& args,
                                Engine::SdkType result);
}  // namespace Detail

/// Calls the method whose Java types match: `CallWithReturn<bool>("pay", {"gems", 60})`. `T` is bool, a 32- or 64-bit
/// integer, float, double, `std::string` or, to tell null from empty, an optional string. A failure gives `T()`.
template <class T>
T CallWithReturn(const std::string& funcName, const std::vector<Engine::SdkValue>& args = {}) {
    using Plain = std::conditional_t<std::same_as<T, std::optional<std::string>>, std::string, T>;
    const auto type = static_cast<Engine::SdkType>(Engine::SdkValue(std::in_place_type<Plain>).index());
    const Engine::SdkValue result = Detail::CallWithReturn(funcName, args, type);
    const Plain* value = std::get_if<Plain>(&result);
    return value != nullptr ? T(*value) : T();
}

}  // namespace SdkProxy

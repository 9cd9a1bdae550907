/*
 * Routes the calls to the Java class through one function, `Invoke`, which logs the call, makes it
 * and turns a failure into a value without content. `Call` drops the result, while the header's
 * template passes through `Detail::CallWithReturn` and picks the value out by its type.
 */
#include "framework/startup/sdk/sdk_proxy.h"

#include "engine/base/format.h"
#include "engine/base/immortal.h"
#include "engine/base/text.h"
#include "framework/core/logs/log.h"

using namespace Engine;

namespace SdkProxy {
namespace {

// First made inside the `try` of `Invoke`, so an exception from the class lookup is logged too.
struct State {
    std::unique_ptr<SdkClass> javaClass = NativeSdk::FindClass(PROXY_CLS_NAME);
};

std::string Describe(const std::vector<SdkValue>& args) {
    std::vector<std::string> texts;
    for (const SdkValue& arg : args) {
        // Index 0 is the alternative without a value, logged as "null".
        texts.push_back(arg.index() == 0 ? "null" : std::visit([](const auto& value) { return ToText(value); }, arg));
    }
    return Join(texts, ", ");
}

SdkValue Invoke(std::string_view logLine, const std::string& funcName, const std::vector<SdkValue>& args,
                SdkType result) {
    try {
        if (const auto& javaClass = Immortal<State>().javaClass) {
            Framework::Log::System().Info(logLine, funcName, Describe(args));
            return javaClass->CallStatic(funcName, args, result);
        }
        Framework::Log::System().Error("Not Found Class {0}", PROXY_CLS_NAME);
    } catch (const std::exception& error) {
        Framework::Log::System().Exception(error);
    }
    // Has index 0, so the header's `std::get_if` finds no `Plain` in it and the caller gets `T()`.
    return {};
}

void Call(const std::string& funcName, const std::vector<SdkValue>& args) {
    Invoke("SDK CALL {0}, params: {1}", funcName, args, SdkType::Void);
}

}  // namespace

void TrackEvent(std::string_view name) { Call("report", {std::string(name)}); }

void SetRechargeUrl(std::string_view url) { Call("setRechargeUrl", {std::string(url)}); }

std::optional<std::string> GetLanguage() { return CallWithReturn<std::optional<std::string>>("getLanguage"); }

SdkValue Detail::CallWithReturn(const std::string& funcName, const std::vector<SdkValue>& args, SdkType result) {
    return Invoke("SDK CallWithReturn {0}, params: {1}", funcName, args, result);
}

}  // namespace SdkProxy

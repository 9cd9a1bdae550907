#include "framework/startup/modules/global_script.h"

#include "engine/content/packages.h"
#include "engine/modules/loader.h"
#include "framework/core/logs/log.h"
#include "framework/core/utils/global_config.h"

using namespace Engine;

namespace Framework::GlobalScript {

const Module* HotFixAssembly = nullptr;
TypeList HotFixTypes;
const Module* PBStructAssembly = nullptr;
TypeList PBStructTypes;

namespace {

template <class T>
const T& Required(const T* piece, std::string_view name) {
    if (piece == nullptr) throw MissingReferenceError(Format("The game logic has no {0}", name));
    return *piece;
}

Value Call(std::string_view type, std::string_view method, Binding kind, const Value& target, const Arguments& args) {
    const ModuleType* foundType = Required(HotFixAssembly, "loaded module").FindType(type);
    if (foundType == nullptr) {
        Log::System().E("Can Not Find type {0}", type);
        return {};
    }
    try {
        if (const ModuleMethod* found = foundType->FindMethod(method, kind | Binding::Public | Binding::NonPublic)) {
            return found->Invoke(target, args);
        }
        Log::System().E("Can Not Find Method {0} in Type {1}", method, type);
    } catch (const std::exception& error) {
        Log::System().Exception(error);
    }
    return {};
}

}  // namespace

void Init(const Module* hotfixAssembly, TypeList hotFixTypes) {
    HotFixAssembly = hotfixAssembly;
    HotFixTypes = std::move(hotFixTypes);
}

void RegAssembly(const Module& assembly) {
    if (assembly.name == Config::GlobalConfig::PbStructName) {
        PBStructAssembly = &assembly;
        PBStructTypes = assembly.Types();
    }
    Log::Startup().D("Add Assembly {0}", assembly.fullName);
}

Value CallHotFixStaticMethod(std::string_view type, std::string_view method, const Arguments& args) {
    return Call(type, method, Binding::Static, {}, args);
}

Value CallHotFixMethod(std::string_view type, std::string_view method, const Value& instance, const Arguments& args) {
    return Call(type, method, Binding::Instance, instance, args);
}

Task<std::optional<Bytes>> LoadBytes(std::string assetPath) {
    const AssetHandle handle = Packages::Default()->LoadAssetAsync<TextAsset>(
        Format("{0}/{1}", Config::GlobalConfig::DynamicResPrePath, assetPath));
    co_await handle.Completion();
    if (!handle.Succeeded()) Log::Startup().E("Load " + assetPath + " Failed");
    const auto text = handle.Asset<TextAsset>();
    handle.Release();
    co_return text ? std::optional(text->GetBytes()) : std::nullopt;
}

void playMusic(const std::string& musicName) {
    if (HotFixAssembly == nullptr) return;
    const ModuleType& manager = Required(HotFixAssembly->FindType("GameManager"), "GameManager");
    const Value sounds = Required(manager.FindProperty("GSoundManager"), "GameManager.GSoundManager").Get();
    Required(Modules::TypeOf(sounds), "sound manager").InvokeMember("PlayEffect", sounds, {musicName, false});
}

}  // namespace Framework::GlobalScript

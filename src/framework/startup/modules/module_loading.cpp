#include "framework/startup/modules/module_loading.h"

#include "engine/base/text.h"
#include "engine/modules/loader.h"
#include "framework/core/logs/log.h"
#include "framework/startup/assets/asset_loaders.h"
#include "framework/startup/modules/aot_metadata_loader.h"
#include "framework/startup/modules/global_script.h"
#include "framework/startup/sdk/sdk_proxy.h"
#include "framework/startup/shipped/entry_bundle.h"

using namespace Engine;
using namespace Config;

namespace Framework::Bootstrap::Detail {
namespace {

std::shared_ptr<TextAsset> FindDllAsset(const AllAssetsHandle& allAssetsHandle, std::string_view basename) {
    for (const auto& asset : allAssetsHandle.Assets()) {
        Log::Startup().D("Bootstrap FindDllAsset check: {0}|{1}", asset->Name(), basename);
        if (!EqualsIgnoreCase(asset->Name(), basename)) continue;
        auto text = std::dynamic_pointer_cast<TextAsset>(asset);
        Log::Startup().D(text ? "Bootstrap FindDllAsset success:{0}" : "Bootstrap FindDllAsset fail(bytes null)|{0}",
                         basename);
        return text;
    }
    Log::Startup().D("Bootstrap FindDllAsset fail(name miss)|{0}", basename);
    return nullptr;
}

/// The file is checked against the name that it was found under, which is the one that it was signed for.
std::optional<SignedModule> FindSignedModule(const AllAssetsHandle& allAssetsHandle, std::string_view basename) {
    const auto file = FindDllAsset(allAssetsHandle, basename);
    if (!file) return std::nullopt;
    ModuleCheck checked = SignedModule::Check(file->Name(), file->GetBytes());
    if (!checked.module) {
        Log::Startup().D("Bootstrap FindDllAsset fail(signature)|{0}", basename);
        // The publisher has to see at once why the game logic does not start.
        Log::Startup().W("Bootstrap refuses the module {0}: {1}", file->Name(), checked.refusal);
    }
    return std::move(checked.module);
}

Task<const Module*> LoadOtherAssembly() {
    const std::string location = Format("{0}/{1}", GlobalConfig::DynamicResPrePath, GlobalConfig::HotfixDllPath);
    const Task<> metadata = AotMetadataLoader::LoadMetadataForAOTAssembly(AssetPackageHelper::EntryAssetBundle());
    const AllAssetsHandle files = co_await AssetPackageHelper::LoadAllAssemblyAssetAsync(location, 0);
    co_await metadata;
    if (!files) throw InvalidOperationError("There is no assembly package");
    if (!files.IsValid()) throw CancelledError();  // A restart destroyed the package during the load.
    if (!files.Succeeded()) {
        Log::Startup().E("Bootstrap Assembly Bundle Fail {0}", location);
        co_return nullptr;
    }

    const auto protocol = FindSignedModule(files, GlobalConfig::PbStructDllName);
    const auto tables = FindSignedModule(files, GlobalConfig::ConfigDbDllName);
    const auto logic = FindSignedModule(files, GlobalConfig::HotfixDllName);
    if (!protocol || !tables || !logic) co_return nullptr;

    GlobalScript::RegAssembly(Modules::Load(*protocol));
    Modules::Load(*tables);
    const Module& module = Modules::Load(*logic);
    SdkProxy::TrackEvent(SdkProxy::EvtLoadHotfixDll);
    Log::Startup().I("Bootstrap Load Assemblies Completed.");
    co_return &module;
}

const Module& FirstLoaded(std::string_view name) {
    for (const Module* module : Modules::Loaded()) {
        if (module->name == name) return *module;
    }
    throw InvalidOperationError(Format("The module '{0}' is not loaded", name));
}

}  // namespace

Task<const Module*> LoadAssemblyAsDll() {
    Log::Startup().I("Bootstrap.LoadAssemblyAsDll");
    const Module* module = co_await LoadOtherAssembly();
    if (module == nullptr) throw ModuleLoadError("A game-logic module is missing, or is not signed by the publisher");
    GlobalScript::Init(module, module->ExportedTypes());
    co_return module;
}

const Module& LoadEditorAssembly() {
    const Module& logic = FirstLoaded(GlobalConfig::HotfixName);
    const Module& protocol = FirstLoaded(GlobalConfig::PbStructName);
    FirstLoaded(GlobalConfig::ConfigDbName);
    GlobalScript::RegAssembly(protocol);
    return logic;
}

}  // namespace Framework::Bootstrap::Detail

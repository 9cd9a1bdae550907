#include "framework/startup/modules/aot_metadata_loader.h"

#include "framework/core/logs/log.h"

using namespace Engine;

namespace Framework {

KAVEL_REGISTER(HotUpdateAssemblyManifest)

Task<> AotMetadataLoader::LoadMetadataForAOTAssembly(std::shared_ptr<AssetBundle> entryAssetBundle) {
    if (!entryAssetBundle) co_return Log::Startup().E("Unable To LoadMetadataForAOTAssembly, EntryAssetBundle is Null");
    try {
        for (const std::string_view name : aotDllList) {
            Log::Startup().I("LoadMetadataForAOTAssembly With {0}", name);
            const auto record = entryAssetBundle->LoadTextAsset(std::string(name));
            UnSafeLoadMetadataForAOTAssembly(name, record ? ByteView(record->GetBytes()) : ByteView());
        }
    } catch (const std::exception& error) {
        Log::Startup().Exception(error);
    }
}

void AotMetadataLoader::UnSafeLoadMetadataForAOTAssembly(std::string_view aotDllName, ByteView data) {
    const LoadImageErrorCode result = Modules::LoadMetadata(data, MetadataMode::Consistent);
    Log::Startup().I("LoadMetadataForAOTAssembly:{0}. ret:{1}", aotDllName, result);
}

}  // namespace Framework

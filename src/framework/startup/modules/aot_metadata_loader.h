#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/asset_bundle.h"
#include "engine/modules/metadata.h"

namespace Framework {

/// Hands the module loader the metadata of the modules that are compiled into the application. Main thread only.
namespace AotMetadataLoader {

using LoadImageErrorCode = Engine::LoadImageErrorCode;

inline constexpr auto& aotDllList = Engine::Modules::kBuiltIn;

/// Never fails: result codes and failures are only logged.
Engine::Task<> LoadMetadataForAOTAssembly(std::shared_ptr<Engine::AssetBundle> entryAssetBundle);
void UnSafeLoadMetadataForAOTAssembly(std::string_view aotDllName, Engine::ByteView data);

}  // namespace AotMetadataLoader

/// Settings for the tools that publish a build. Nothing reads them at run time.
class HotUpdateAssemblyManifest : public Engine::Asset {
public:
    std::vector<std::string> AOTMetadataDlls{"Engine.Base", "Engine.Async", "Engine.Scene"};

    KAVEL_FIELDS(HotUpdateAssemblyManifest, AOTMetadataDlls)
};

}  // namespace Framework

#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"
#include "engine/base/enum.h"

namespace Engine {

enum class LoadImageErrorCode {
    OK,
    BAD_IMAGE,                             ///< No data, no record, or the record of a build with another ABI.
    NOT_IMPLEMENT,                         ///< A mode other than `Consistent`.
    AOT_ASSEMBLY_NOT_FIND,                 ///< The application has no such module.
    HOMOLOGOUS_ONLY_SUPPORT_AOT_ASSEMBLY,  ///< The record names a module that was loaded at run time.
    HOMOLOGOUS_ASSEMBLY_HAS_LOADED,
};
KAVEL_ENUM(LoadImageErrorCode, OK, BAD_IMAGE, NOT_IMPLEMENT, AOT_ASSEMBLY_NOT_FIND,
           HOMOLOGOUS_ONLY_SUPPORT_AOT_ASSEMBLY, HOMOLOGOUS_ASSEMBLY_HAS_LOADED)

enum class MetadataMode { Consistent };

/// The ahead-of-time metadata: a record for each module that is compiled into the application. It ships in the entry
/// bundle, and shows that the shipped data and the core are of one build.
namespace Modules {

/// The file names of the built-in modules, one for each layer of the core. Each is also the name of its record.
inline constexpr std::array<std::string_view, 18> kBuiltIn = {
    "Engine.Base.dll",       "Engine.Async.dll",         "Engine.Scene.dll",      "Engine.Graphics.dll",
    "Engine.Ui.dll",         "Engine.Net.dll",           "Framework.dll",         "Engine.Animation.dll",
    "Engine.Media.dll",      "Engine.Content.dll",       "Engine.Modules.dll",    "Engine.Graph.dll",
    "Framework.Startup.dll", "Framework.Net.dll",        "Framework.Effects.dll", "Framework.Widgets.dll",
    "Framework.Battle.dll",  "Framework.Flowcharts.dll",
};

/// The record of a module for this build.
std::string MetadataRecord(std::string_view fileName);
/// Checks a record and notes that its module has one. Main thread only.
LoadImageErrorCode LoadMetadata(ByteView record, MetadataMode mode);

}  // namespace Modules
}  // namespace Engine

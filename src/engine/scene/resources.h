#pragma once

#include <memory>
#include <string>

#include "engine/scene/asset.h"
#include "engine/scene/template.h"

/// Assets that ship with the application as loose files, outside every package. Main thread only.
namespace Engine::Resources {

/// Its locations are paths below the shipped data folder, such as "Scenes/Start.scene".
AssetLibrary& Library();

/// The built-in template "Resources/<name>.prefab". Throws `ContentError`.
std::shared_ptr<Template> LoadTemplate(const std::string& name);

}  // namespace Engine::Resources

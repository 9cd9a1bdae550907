/*
 * Serves assets through one library, made on first use, that reads each location as a file below
 * the host's streaming assets path.
 */
#include "engine/scene/resources.h"

#include "engine/base/application.h"
#include "engine/base/files.h"

namespace Engine::Resources {

AssetLibrary& Library() {
    static AssetLibrary library([](const std::string& location) {
        return TryReadFile(Application::Host().streamingAssetsPath + "/" + location);
    });
    return library;
}

std::shared_ptr<Template> LoadTemplate(const std::string& name) {
    return Library().Load<Template>("Resources/" + name + ".prefab");
}

}  // namespace Engine::Resources

// What the core reaches by name.

#include "engine/graphics/sprite.h"
#include "engine/media/audio_source.h"
#include "engine/modules/declare.h"
#include "framework/startup/bindings/proxy.h"
#include "logic/content.h"
#include "logic/game.h"

using namespace Engine;

namespace Sample {
namespace {

struct ResourceManager {
    Task<AssetHandle> LoadSpriteAssetAsync(const std::string& path) {
        return Framework::AssetPackageHelper::LoadAssetAsync<Sprite>(Location(path));
    }
};

struct SoundManager {
    // Nothing waits for the sound, so Play takes its path by value and the coroutine owns the text
    // while the clip loads. The loop flag has no effect: the clip is played once.
    void PlayEffect(const std::string& name, bool /*loop*/) { Play("Sounds/" + name + ".ogg").Forget(); }

    static Task<> Play(std::string path) { AudioSource::PlayOneShot(co_await Load<AudioClip>(path), {}); }
};

// Single instances that last as long as the program, since the module hands out their addresses.
ResourceManager resources;
SoundManager sounds;

/// A proxy's script is the name of a component class of this module.
void Build(Ref<SceneObject> object) {
    const std::string& script = object->GetComponent<Framework::Proxy>()->script;
    // The search is limited to components, so the name of another kind of type is reported as
    // missing too.
    const TypeInfo* type = Types::Find(script, typeid(Component));
    if (type == nullptr) throw KeyNotFoundError("There is no script " + script);
    object->AddComponent(*type);
}

}  // namespace
}  // namespace Sample

KAVEL_MODULE("Hotfix", module) {
    using namespace Sample;
    // These names are plain strings, so the compiler does not notice when one no longer matches
    // what the core asks for.
    module.Type("GameAppContext").Method("Startup", &Game::Startup);
    module.Type("Core.UI.Component").Method("Build", &Build);
    module.Type("GameManager").Property("GResourceManager", [] { return &resources; }).Property("GSoundManager", [] {
        return &sounds;
    });
    module.Type<ResourceManager>("ResourceManager")
        .Method("LoadSpriteAssetAsync", &ResourceManager::LoadSpriteAssetAsync);
    module.Type<SoundManager>("SoundManager").Method("PlayEffect", &SoundManager::PlayEffect);
}

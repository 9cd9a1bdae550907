/*
 * Finds the game logic's resource manager by name at run time, and calls its sprite loader through
 * the module interface. The first load that succeeds in the search keeps manager and method for
 * the later ones. The free functions below let callers treat an image and a sprite renderer alike.
 */
#include "framework/startup/bindings/sprite_source.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/modules/loader.h"
#include "engine/ui/visuals/image.h"
#include "framework/core/logs/log.h"
#include "framework/startup/modules/global_script.h"

using namespace Engine;

namespace Framework::Placeholders {

bool SpriteSource::FindMethod() {
    const Module* logic = GlobalScript::HotFixAssembly;
    const ModuleType* game = logic != nullptr ? logic->FindType("GameManager") : nullptr;
    const ModuleProperty* property = game != nullptr ? game->FindProperty("GResourceManager") : nullptr;
    // Up to here a missing link ends the search without a log entry, so loads may be tried before
    // the game logic is there.
    if (property == nullptr || !(manager_ = property->Get())) return false;
    const ModuleType* type = Modules::TypeOf(manager_);
    method_ = type != nullptr ? type->FindMethod("LoadSpriteAssetAsync", Binding::Public | Binding::Instance) : nullptr;
    if (method_ == nullptr) Log::System().E("Can Not Find Method LoadSpriteAssetAsync in Type ResourceManager");
    return method_ != nullptr;
}

std::optional<Task<AssetHandle>> SpriteSource::Load(const std::string& path) {
    try {
        // Both are tested, because a search that finds the manager but not the method leaves
        // `manager_` set. The next load then searches again.
        if ((manager_ && method_ != nullptr) || FindMethod()) {
            return method_->Invoke(manager_, {path}).TryAs<Task<AssetHandle>>();
        }
    } catch (const std::exception& error) {
        // Catches what the search or the call throws. An error inside the returned task reaches
        // whoever awaits it.
        Console::Error(ToText(error));
    }
    return std::nullopt;
}

std::shared_ptr<Sprite> SpriteOf(Ref<Component> target) {
    if (const auto image = target.As<Image>()) return image->GetSprite();
    const auto renderer = target.As<SpriteRenderer>();
    return renderer ? renderer->GetSprite() : nullptr;
}

void SetSprite(Ref<Component> target, std::shared_ptr<Sprite> sprite) {
    if (const auto image = target.As<Image>()) return image->SetSprite(std::move(sprite));
    if (const auto renderer = target.As<SpriteRenderer>()) renderer->SetSprite(std::move(sprite));
}

// False for a target without a sprite, too.
bool ShowsPlaceholder(Ref<Component> target) {
    const auto sprite = SpriteOf(target);
    return sprite && sprite->Name() == kName;
}

}  // namespace Framework::Placeholders

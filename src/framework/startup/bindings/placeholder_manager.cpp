/*
 * Starts a separate load for each mapping, and gives a sprite to its target whenever that load
 * ends, in no fixed order. The handles of the sprites in use gather in one list, which is released
 * as a whole.
 */
#include "framework/startup/bindings/placeholder_manager.h"

#include "engine/base/application.h"
#include "engine/base/console.h"

using namespace Engine;

namespace Framework {

KAVEL_REGISTER(PlaceholderManager)

void PlaceholderManager::OnEnable() {
    for (std::size_t i = 0; i < mappings.size() && IsAlive() && Application::IsPlaying(); ++i)
        Load(mappings[i]).Forget();
}

void PlaceholderManager::OnDestroy() {
    for (const AssetHandle& handle : std::exchange(assets_, {})) handle.Release();
}

// The mapping is a copy, so the coroutine does not depend on the list after a wait.
Task<> PlaceholderManager::Load(ImageMapping mapping) {
    const Ref self{this};
    const Ref<Component> target = mapping.targetComponent;
    const auto load = target ? source_.Load(mapping.resourcePath) : std::nullopt;
    if (!load) co_return;
    try {
        const AssetHandle handle = co_await *load;
        const auto sprite = handle.Asset<Sprite>();
        // Judged after the wait, as the target may have got another sprite meanwhile. A target
        // without a sprite is not taken.
        const bool taken = Placeholders::SpriteOf(target) && !Placeholders::ShowsPlaceholder(target);
        if (!self || !target || !sprite || taken) co_return handle.Release();
        assets_.push_back(handle);
        Placeholders::SetSprite(target, sprite);
    } catch (const CancelledError&) {
        // The resource manager gave the load up.
    } catch (const std::exception& error) {
        Console::Error(std::string("加载资源失败: ") + error.what());
    }
}

}  // namespace Framework

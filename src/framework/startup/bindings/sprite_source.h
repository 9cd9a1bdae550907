#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/content/asset_handle.h"
#include "engine/graphics/sprite.h"
#include "engine/modules/module.h"
#include "engine/scene/component.h"

/// What the two placeholder loaders share. Main thread only.
namespace Framework::Placeholders {

inline constexpr std::string_view kName = "default_placeholder";

/// Loads sprites through the game logic's resource manager, which it finds by name and then keeps.
class SpriteSource {
public:
    /// None while the game logic offers no such call, or after a logged failure.
    std::optional<Engine::Task<Engine::AssetHandle>> Load(const std::string& path);

private:
    bool FindMethod();

    Engine::Value manager_;
    const Engine::ModuleMethod* method_ = nullptr;
};

/// The sprite of an image or a sprite renderer; any other target has none, and takes none.
std::shared_ptr<Engine::Sprite> SpriteOf(Engine::Ref<Engine::Component> target);
void SetSprite(Engine::Ref<Engine::Component> target, std::shared_ptr<Engine::Sprite> sprite);
bool ShowsPlaceholder(Engine::Ref<Engine::Component> target);

}  // namespace Framework::Placeholders

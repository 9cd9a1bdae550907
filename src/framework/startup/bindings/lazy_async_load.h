#pragma once

#include <string>

#include "framework/startup/bindings/sprite_source.h"

namespace Framework {

/// Replaces the placeholder that one image or sprite renderer shows with the real sprite, whose handle it keeps until
/// it is destroyed. It tries each time it is enabled. Main thread only.
class LazyAsyncLoad : public Engine::Component {
public:
    static constexpr std::string_view PLACEHOLDER_NAME = Placeholders::kName;

    Engine::Ref<Engine::Component> targetComponent;
    std::string targetPath;  ///< As the game logic's resource manager understands it.

    KAVEL_FIELDS(LazyAsyncLoad, targetComponent, targetPath)

private:
    void OnEnable() override { Load().Forget(); }
    void OnDestroy() override { assetHandle_.Release(); }
    Engine::Task<> Load();

    Engine::AssetHandle assetHandle_;
    bool isLoading_ = false;
};

}  // namespace Framework

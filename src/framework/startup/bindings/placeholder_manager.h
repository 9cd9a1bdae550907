#pragma once

#include <string>
#include <vector>

#include "framework/startup/bindings/sprite_source.h"

namespace Framework {

/// Each time it is enabled, loads the sprites of a list of images and sprite renderers, and fills those that still show
/// the placeholder or nothing. It keeps the handles until it is destroyed. Main thread only.
class PlaceholderManager : public Engine::Component {
public:
    static constexpr std::string_view PLACEHOLDER_NAME = Placeholders::kName;

    struct ImageMapping {
        Engine::Ref<Engine::Component> targetComponent;
        std::string resourcePath;

        KAVEL_FIELDS(ImageMapping, targetComponent, resourcePath)
    };

    std::vector<ImageMapping> mappings;

    KAVEL_FIELDS(PlaceholderManager, mappings)

private:
    void OnEnable() override;
    void OnDestroy() override;
    Engine::Task<> Load(ImageMapping mapping);

    Placeholders::SpriteSource source_;
    std::vector<Engine::AssetHandle> assets_;
};

}  // namespace Framework

#pragma once

#include <vector>

#include "engine/content/asset_handle.h"
#include "engine/scene/component.h"

namespace Framework {

/// Releases asset handles when its object is destroyed. `AssetPackageHelper::BindAutoRelease` adds it.
class AutoReleaseBinder final : public Engine::Component {
public:
    /// For an object that was never active, and so gets no `OnDestroy`.
    ~AutoReleaseBinder() override { ReleaseAll(); }

    void AddHandle(Engine::AssetHandle handle);

private:
    void OnDestroy() override { ReleaseAll(); }
    void ReleaseAll();

    std::vector<Engine::AssetHandle> handles_;
};

}  // namespace Framework

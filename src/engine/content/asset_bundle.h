#pragma once

#include <memory>
#include <string>

#include "engine/async/task.h"
#include "engine/content/format/archive.h"
#include "engine/scene/asset.h"

namespace Engine {

/// A plain bundle that ships with the application, outside every package. Main thread only.
class AssetBundle {
public:
    /// Opens the file without blocking a frame. Fails with `ContentError` when it is missing or malformed.
    static Task<std::shared_ptr<AssetBundle>> Load(std::string path);

    explicit AssetBundle(Archive archive) : archive_(std::move(archive)) {}

    /// Null when the bundle has no file of that name. Throws `ContentError` for a damaged one.
    std::shared_ptr<TextAsset> LoadTextAsset(const std::string& name);

private:
    Archive archive_;
};

}  // namespace Engine

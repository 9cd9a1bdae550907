#pragma once

#include <memory>
#include <string>

#include "engine/scene/template.h"
#include "framework/startup/assets/asset_loaders.h"

/// Loads from the main package. Paths are below "Assets/DynamicRes/", and a failure is a `ContentError`.
namespace Sample {

inline std::string Location(const std::string& path) {
    return Engine::Format("{0}/{1}", Config::GlobalConfig::DynamicResPrePath, path);
}

/// The asset stays for as long as the caller keeps it.
template <class T>
Engine::Task<std::shared_ptr<T>> Load(std::string path) {
    const Engine::AssetHandle handle = co_await Framework::AssetPackageHelper::LoadAssetAsync<T>(Location(path));
    if (!handle.Succeeded()) throw Engine::ContentError(handle.LastError());
    co_return handle.Asset<T>();
}

/// A copy of a template under `parent`. Fails with `CancelledError` when the parent is gone by then.
inline Engine::Task<Engine::Ref<Engine::SceneObject>> Spawn(std::string path, Engine::Ref<Engine::Transform> parent) {
    const auto content = co_await Load<Engine::Template>(std::move(path));
    if (!parent) throw Engine::CancelledError();
    co_return content->Instantiate(parent);
}

}  // namespace Sample

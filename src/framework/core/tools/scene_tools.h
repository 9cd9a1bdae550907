#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/scene_object.h"

/// Main thread only.
namespace Kavel::Tools {

/// Puts the child at the parent's origin, unturned and unscaled, and on its layer.
void AddChild(Engine::Ref<Engine::SceneObject> parent, Engine::Ref<Engine::SceneObject> child);
void HideChild(Engine::Ref<Engine::Transform> transform);
/// At the end of the frame.
void DeleteAllChild(Engine::Ref<Engine::Transform> transform);
/// Negates the x scale of everything below the transform, to make an effect face the other way.
void ReversedLocalScale(Engine::Ref<Engine::Transform> transform);

// Only an editor can serve these, and the running game has none.
template <class T>
std::shared_ptr<T> LoadAssetAtPath(std::string_view) {
    throw Engine::NotImplementedError("Only an editor can load an asset by its source path");
}
inline void AssetRefresh() {}
inline void DisplayDialog(std::string_view /*title*/, std::string_view /*message*/, std::string_view /*ok*/) {}

}  // namespace Kavel::Tools

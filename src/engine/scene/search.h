#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

/// Searches through the active objects of the scene, in hierarchy order. They walk the whole scene: keep the result.
namespace Engine {

Ref<SceneObject> FindObject(std::string_view name);
Ref<SceneObject> FindObjectWithTag(std::string_view tag);

template <class T>
std::vector<Ref<T>> FindComponents() {
    std::vector<Ref<T>> found;
    for (const Ref<SceneObject>& root : RootObjects()) {
        if (!root->ActiveInHierarchy()) continue;
        for (const Ref<T>& component : root->GetComponentsInChildren<T>()) found.push_back(component);
    }
    return found;
}

}  // namespace Engine

#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/template.h"

namespace Engine {

/// Makes a tree of objects that stays dormant until it is whole, and destroys it again unless it is handed over.
/// Internal to the scene layer.
class ObjectBuilder {
public:
    ObjectBuilder() = default;
    ObjectBuilder(const ObjectBuilder&) = delete;
    ~ObjectBuilder() { DestroyImmediate(root_); }

    /// The first object is the root.
    SceneObject& AddObject(std::string name, std::unique_ptr<Transform> transform, Transform* parent);
    Component& AddComponent(SceneObject& object, const TypeInfo& type);

    /// Builds a copy of `original` with its inner references remapped.
    void Copy(SceneObject& original, std::shared_ptr<const Object> origin);
    Object* CopyOf(Object* original) const;

    /// Hands the tree over to the scene, where it wakes.
    Ref<SceneObject> Wake(Transform* parent);
    /// Hands each child of the root over to the scene, as a root.
    void WakeChildren();
    /// Hands the tree over to a template, where it stays dormant.
    void GiveTo(Template& owner, std::vector<std::shared_ptr<Template>> referred);

private:
    void CopyObjects(SceneObject& original, Transform* parent);
    void PlaceTransforms();

    Ref<SceneObject> root_;
    std::unordered_map<Object*, Object*> copies_;
};

}  // namespace Engine

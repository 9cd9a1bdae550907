#pragma once

#include <memory>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// A tree of scene objects to make copies of: a ".prefab" or ".scene" file, as docs/content-formats.md describes it.
/// Its own objects are never active, and are destroyed with it.
class Template : public Asset {
public:
    ~Template() override;

    /// Throws a `ContentError` that names the file and the field.
    static std::shared_ptr<Template> Read(const Json& json, ImportContext& context);

    Ref<SceneObject> Root() const { return root_; }
    /// A copy under `parent` that keeps its local layout.
    Ref<SceneObject> Instantiate(Ref<Transform> parent = {}) const;

private:
    friend class ObjectBuilder;

    Ref<SceneObject> root_;
    std::vector<std::shared_ptr<Template>> referred_;  ///< Those whose roots its fields refer to.
};

/// Copies an object, of a template or of the scene, with all below it, keeping its name and its local layout.
/// References within the copied objects go to the copies. No callback runs until every field of the whole copy is set.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<Transform> parent = {});

namespace Detail {
Ref<Component> InstantiateOwnerOf(Component& original, Ref<Transform> parent);
}  // namespace Detail

/// Copies the component's object, and gives the component's copy.
template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> original, Ref<Transform> parent = {}) {
    return Detail::InstantiateOwnerOf(*original, parent).template As<T>();
}

/// Destroys every root that is not kept across scenes, then makes a copy of each child of the template's root a root.
void LoadScene(const Template& scene);

}  // namespace Engine

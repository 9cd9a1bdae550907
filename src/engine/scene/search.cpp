/*
 * Finds the first active object with a given name or tag, root by root and depth first below each,
 * and gives an empty reference when none matches.
 */
#include "engine/scene/search.h"

namespace Engine {
namespace {

Ref<SceneObject> FindFirst(const std::string& (SceneObject::*property)() const, std::string_view wanted) {
    Ref<SceneObject> found;
    for (const Ref<SceneObject>& root : RootObjects()) {
        if (found || !root->ActiveInHierarchy()) continue;
        root->Walk(false, [&](SceneObject& object) {
            if ((object.*property)() == wanted) found = object;
            // False ends the walk at the first match.
            return !found;
        });
    }
    return found;
}

}  // namespace

Ref<SceneObject> FindObject(std::string_view name) { return FindFirst(&SceneObject::Name, name); }
Ref<SceneObject> FindObjectWithTag(std::string_view tag) { return FindFirst(&SceneObject::Tag, tag); }

}  // namespace Engine

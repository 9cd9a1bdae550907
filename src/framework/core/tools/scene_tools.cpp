/*
 * Small edits of an object's hierarchy, each made directly on the children or descendants of the
 * object given.
 */
#include "framework/core/tools/scene_tools.h"

#include "framework/core/utils/utility.h"

using namespace Engine;

namespace Kavel::Tools {

void AddChild(Ref<SceneObject> parent, Ref<SceneObject> child) {
    Transform& transform = child->GetTransform();
    transform.SetParent(parent->GetTransform());
    // Local values count from the parent, so they are set once the new parent is in place.
    transform.SetLocalScale(Vector3(1));
    transform.SetLocalPosition(Vector3(0));
    transform.SetLocalRotation({});
    child->SetLayer(parent->Layer());
}

void HideChild(Ref<Transform> transform) {
    // Loops over a copy, as handlers run by the change may alter the list of children.
    for (Transform* child : std::vector(transform->Children())) child->Owner().SetActive(false);
}

void DeleteAllChild(Ref<Transform> transform) {
    for (Transform* child : std::vector(transform->Children())) Framework::Utility::DestroyObject(child->Owner());
}

void ReversedLocalScale(Ref<Transform> transform) {
    if (!transform) return;
    for (const Ref<Transform>& below : transform->Owner().GetComponentsInChildren<Transform>(true)) {
        if (below != transform) below->SetLocalScale(below->LocalScale() * Vector3(-1, 1, 1));
    }
}

}  // namespace Kavel::Tools

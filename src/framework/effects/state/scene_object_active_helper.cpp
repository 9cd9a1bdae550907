#include "framework/effects/state/scene_object_active_helper.h"

using namespace Engine;

KAVEL_REGISTER(SceneObjectActiveHelper)

void SceneObjectActiveHelper::SetActive(std::vector<Ref<SceneObject>> objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) object->SetActive(active);
    }
}

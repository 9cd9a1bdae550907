#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

/// Shows and hides groups of objects with one flag, such as a toggle's. Main thread only.
class SceneObjectActiveHelper : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> JointList;
    std::vector<Engine::Ref<Engine::SceneObject>> MutexList;

    KAVEL_FIELDS(SceneObjectActiveHelper, JointList, MutexList)

    /// `JointList` shows with the flag.
    void SetSyncShowOrHide(bool value) { SetActive(JointList, value); }
    /// `MutexList` shows against it.
    void SetAsyncShowOrHide(bool value) { SetActive(MutexList, !value); }

private:
    /// Takes a copy, as an object's callbacks may change the list.
    static void SetActive(std::vector<Engine::Ref<Engine::SceneObject>> objects, bool active);
};

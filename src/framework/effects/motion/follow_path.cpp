/*
 * Steps an object towards its current waypoint each frame and wraps round after the last one.
 */
#include "framework/effects/motion/follow_path.h"

#include "engine/scene/search.h"

using namespace Engine;

KAVEL_REGISTER(Editor_Path_Script)
KAVEL_REGISTER(Follow_Path)

void Follow_Path::Update() {
    if (!StartFollow) return;
    if (ChangePath) {
        const Ref<SceneObject> named = FindObject(PathName);
        // A failed lookup clears the path, which stops the walk.
        PathToFollow = named ? named->GetComponent<Editor_Path_Script>() : nullptr;
    }
    ChangePath = PathName != LastName;
    LastName = PathName;
    if (PathToFollow && !PathToFollow->path_objs.empty()) Walk(PathToFollow->path_objs);
}

void Follow_Path::Walk(const std::vector<Ref<Transform>>& waypoints) {
    const int count = static_cast<int>(waypoints.size());
    if (CurrentWayPointID < 0 || CurrentWayPointID >= count) CurrentWayPointID = 0;  // A new path may be shorter.
    const Ref<Transform> waypoint = waypoints[CurrentWayPointID];
    if (!waypoint) return;

    const Vector3 position = GetTransform().Position(), goal = waypoint->Position();
    const float distance = Length(goal - position), step = Speed * Time::Delta();
    // Lands on the goal when the step would pass it: with 0.3 left and a step of 0.5 it moves 0.3.
    GetTransform().SetPosition(distance <= step ? goal : position + Normalized(goal - position) * step);
    // The distance is from before this frame's step. Even a reach of 0 works, since an exact
    // landing measures 0 in the next frame.
    if (distance <= reachDistance) CurrentWayPointID = (CurrentWayPointID + 1) % count;
}

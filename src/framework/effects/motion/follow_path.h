#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

/// A round of waypoints.
class Editor_Path_Script : public Engine::Component {
public:
    Engine::Color rayColor = Engine::Color::White();  ///< For an editor to draw the path in.
    std::vector<Engine::Ref<Engine::Transform>> path_objs;

    KAVEL_FIELDS(Editor_Path_Script, rayColor, path_objs)
};

/// Walks its object round a path. Without a path, or on an empty one, it stands still. Main thread only.
class Follow_Path : public Engine::Component {
public:
    bool StartFollow = false;
    Engine::Ref<Editor_Path_Script> PathToFollow;
    int CurrentWayPointID = 0;
    float Speed = 0;          ///< In world units a second.
    float reachDistance = 0;  ///< This near to a waypoint it turns to the next.
    std::string PathName;     ///< Of the path's object. A new one is looked up a frame later.
    std::string LastName;
    bool ChangePath = true;  ///< Has `PathName` looked up in the next frame.

    KAVEL_FIELDS(Follow_Path, StartFollow, PathToFollow, CurrentWayPointID, Speed, reachDistance, PathName, LastName,
                 ChangePath)

private:
    void Update() override;
    void Walk(const std::vector<Engine::Ref<Engine::Transform>>& waypoints);
};

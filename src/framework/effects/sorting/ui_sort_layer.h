#pragma once

#include "engine/scene/scene_object.h"

/// Gives its object a canvas with an order of its own when it starts. Main thread only.
class UiSortLayer : public Engine::Component {
public:
    int offect = 0;
    bool checkParent = false;  ///< `offect` counts from the order of the nearest canvas above, if there is one.

    KAVEL_FIELDS(UiSortLayer, offect, checkParent)

private:
    void Start() override;
};

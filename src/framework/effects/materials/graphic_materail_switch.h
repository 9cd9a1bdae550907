#pragma once

#include <memory>
#include <vector>

#include "engine/ui/canvas/graphic.h"

namespace Framework::utils {

/// A set of materials for one graphic, such as its normal and its grey one. Main thread only.
class GraphicMaterailSwitch : public Engine::Component {
public:
    std::vector<std::shared_ptr<Engine::Material>> materialList;
    Engine::Ref<Engine::Graphic> graphic;  ///< Left empty, it becomes the one on this object.

    KAVEL_FIELDS(GraphicMaterailSwitch, materialList, graphic)

    /// Ignores an index outside the list.
    void SwitchTo(int index);
};

}  // namespace Framework::utils

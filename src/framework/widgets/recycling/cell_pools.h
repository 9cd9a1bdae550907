#pragma once

#include <map>
#include <string_view>
#include <typeindex>
#include <vector>

#include "framework/widgets/recycling/loop_scroll_cell.h"

/// The idle cells of one view, under an inactive object of its viewport: a pool for each class of controller, and one
/// for the cells that have none.
class CellPools {
public:
    static constexpr std::string_view kDefaultName = "default";

    /// Made on first use.
    Engine::Ref<Engine::RectTransform> Root(Engine::Transform& viewport);

    /// The cell with such a controller that was put in last, else one that has no controller yet, else none.
    Engine::Ref<LoopScrollCell> Take(const std::type_info* controllerType);
    void Put(LoopScrollCell& cell, Engine::Transform& viewport);

private:
    struct Pool {
        Engine::Ref<Engine::SceneObject> object;
        std::vector<Engine::Ref<LoopScrollCell>> cells;
    };

    Engine::Ref<Engine::RectTransform> root_;
    std::map<std::type_index, Pool> pools_;  ///< The default one is that of `void`.
};

#pragma once

#include <vector>

#include "engine/ui/canvas/canvas.h"

/// Puts the renderers and canvases under chosen nodes on a canvas's sorting layer, at its order plus an offset.
/// Inactive renderers are sorted too; without a canvas nothing happens. Main thread only.
class SortCanvasChildOrder : public Engine::Component {
public:
    struct SortInfo {
        Engine::Ref<Engine::Transform> nodeTr;
        int orderOffset = 0;
        bool isSortUI = false;  ///< `SortOrderAndAndCanvas` leaves the node's renderers alone.

        KAVEL_FIELDS(SortInfo, nodeTr, orderOffset, isSortUI)
    };

    std::vector<SortInfo> _nodeSorts;
    bool isMultLayer = false;
    Engine::Ref<Engine::Canvas> _parentCanvas;  ///< Left empty, it becomes the canvas on this object.

    KAVEL_FIELDS(SortCanvasChildOrder, _nodeSorts, isMultLayer, _parentCanvas)

    /// The renderers below each node. Also runs when the component starts.
    void SortOrder();
    /// The same, on top of the order that each renderer has.
    void SortSubOrder();
    /// Every renderer below this object gets the canvas's own order.
    void SortSameOrder();
    /// For each active node: its renderers, and its own canvas, which is added when it is missing.
    void SortOrderAndAndCanvas();

private:
    void Start() override { SortOrder(); }

    bool FindParentCanvas();
    void SortNodes(bool keepOwnOrder);
    void SortRenderers(const Engine::SceneObject& node, int offset, bool keepOwnOrder);
};

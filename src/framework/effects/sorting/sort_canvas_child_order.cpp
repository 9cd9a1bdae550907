/*
 * Spreads the sorting layer and order of this object's canvas to the listed nodes, each with its
 * own offset. The canvas is looked up on first use and then kept, and without one no sort does
 * anything. One sort also sets canvases on the nodes; the others touch renderers only.
 */
#include "framework/effects/sorting/sort_canvas_child_order.h"

#include "engine/graphics/renderer.h"
#include "framework/effects/sorting/sorting_orders.h"

using namespace Engine;
using namespace Framework;

KAVEL_REGISTER(SortCanvasChildOrder)

bool SortCanvasChildOrder::FindParentCanvas() {
    if (!_parentCanvas) _parentCanvas = GetComponent<Canvas>();
    return static_cast<bool>(_parentCanvas);
}

void SortCanvasChildOrder::SortRenderers(const SceneObject& node, int offset, bool keepOwnOrder) {
    const int order = _parentCanvas->SortingOrder();
    const SortingLayer layer = _parentCanvas->GetSortingLayer();
    for (const auto& renderer : node.GetComponentsInChildren<Renderer>(true)) {
        renderer->SetSortingLayerName(layer.Name());
        // With the canvas at 100 and an offset of 5, a renderer at 2 gets 105, or 107 when it
        // keeps its own order.
        renderer->SetSortingOrder(SortingOrders::Sum(order, offset, keepOwnOrder ? renderer->SortingOrder() : 0));
    }
}

void SortCanvasChildOrder::SortNodes(bool keepOwnOrder) {
    if (!FindParentCanvas()) return;
    for (const SortInfo& entry : _nodeSorts) {
        if (entry.nodeTr) SortRenderers(entry.nodeTr->Owner(), entry.orderOffset, keepOwnOrder);
    }
}

void SortCanvasChildOrder::SortOrder() { SortNodes(false); }
// The sum replaces the renderer's own order, so a second call builds on the result of the first.
void SortCanvasChildOrder::SortSubOrder() { SortNodes(true); }

// Ignores the listed nodes and covers the renderers under this object.
void SortCanvasChildOrder::SortSameOrder() {
    if (FindParentCanvas()) SortRenderers(Owner(), 0, false);
}

void SortCanvasChildOrder::SortOrderAndAndCanvas() {
    if (!FindParentCanvas()) return;
    const int order = _parentCanvas->SortingOrder();
    const SortingLayer layer = _parentCanvas->GetSortingLayer();
    for (const SortInfo& entry : _nodeSorts) {
        // Inactive nodes are skipped here, unlike in `SortNodes`.
        if (!entry.nodeTr || !entry.nodeTr->Owner().ActiveInHierarchy()) continue;
        SceneObject& node = entry.nodeTr->Owner();
        // `isSortUI` leaves the node's renderers alone, but its canvas is still set below.
        if (!entry.isSortUI) SortRenderers(node, entry.orderOffset, false);
        // Only a rectangle can carry a canvas; a plain node has nothing but renderers to sort.
        if (!node.GetRectTransform()) continue;
        SortingOrders::Override(node, SortingOrders::Sum(order, entry.orderOffset)).SetSortingLayer(layer);
    }
}

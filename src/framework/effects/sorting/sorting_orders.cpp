#include "framework/effects/sorting/sorting_orders.h"

#include "framework/core/utils/utility.h"

using namespace Engine;

namespace Framework::SortingOrders {

Ref<Canvas> CanvasAbove(const SceneObject& object) {
    const Ref<Transform> parent = object.GetTransform().Parent();
    return parent ? Canvas::Of(parent->Owner()) : nullptr;
}

Canvas& Override(SceneObject& object, int order) {
    Canvas& canvas = *SceneObjectExtension::GetOrAddComponent<Canvas>(object);
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(order);
    return canvas;
}

}  // namespace Framework::SortingOrders

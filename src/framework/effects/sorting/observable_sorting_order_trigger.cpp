/*
 * Routes changes of a canvas's order through one setter that also tells the listeners.
 */
#include "framework/effects/sorting/observable_sorting_order_trigger.h"

#include "framework/effects/sorting/sorting_orders.h"

using namespace Engine;

KAVEL_REGISTER(ObservableSortingOrderTrigger)

Canvas& ObservableSortingOrderTrigger::RequireCanvas() {
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    return canvas ? *canvas : Framework::SortingOrders::Override(Owner(), 0);
}

// Reading does not add a canvas, whereas setting does.
int ObservableSortingOrderTrigger::SortingOrder() const {
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    return canvas ? canvas->SortingOrder() : 0;
}

void ObservableSortingOrderTrigger::SetSortingOrder(int order) {
    Canvas& canvas = RequireCanvas();
    // Setting the same order again raises no event.
    if (canvas.SortingOrder() == order) return;
    canvas.SetSortingOrder(order);
    // Raised after the canvas is updated, so a listener can already read the new order from it.
    onSortingOrderChanged.Raise(order);
}

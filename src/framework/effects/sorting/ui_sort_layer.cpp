#include "framework/effects/sorting/ui_sort_layer.h"

#include "framework/effects/sorting/sorting_orders.h"

using namespace Framework;

KAVEL_REGISTER(UiSortLayer)

void UiSortLayer::Start() {
    const auto above = checkParent ? SortingOrders::CanvasAbove(Owner()) : nullptr;
    SortingOrders::Override(Owner(), SortingOrders::Sum(offect, above ? above->SortingOrder() : 0));
}

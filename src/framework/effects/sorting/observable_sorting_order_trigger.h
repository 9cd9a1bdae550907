#pragma once

#include "engine/ui/canvas/canvas.h"
#include "framework/effects/triggers/observable_trigger.h"

/// Publishes the order of the canvas on its object, when that is changed through it. It adds a canvas where there is
/// none.
class ObservableSortingOrderTrigger : public ObservableTrigger {
public:
    /// 0 once the canvas is gone.
    int SortingOrder() const;
    void SetSortingOrder(int order);

    Engine::Event<int>& OnSortingOrderChangedAsObservable() { return onSortingOrderChanged; }

private:
    void OnCreate() override { RequireCanvas(); }
    void Complete() override { onSortingOrderChanged.Clear(); }
    Engine::Canvas& RequireCanvas();

    Engine::Event<int> onSortingOrderChanged;
};

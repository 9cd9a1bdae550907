#pragma once

#include <utility>
#include <vector>

#include "engine/base/event.h"
#include "framework/effects/sorting/sorting_orders.h"

/// Keeps renderers and canvases at their own order above a parent canvas's. It follows each change that is made through
/// that canvas's `ObservableSortingOrderTrigger`, also while it is disabled. Main thread only.
class UIAutoSortOrder : public Engine::Component {
public:
    static constexpr const char* Default = Framework::SortingOrders::kDefaultLayer;

    int UiSortOrderOffset = 0;
    bool AutoFindChild = false;  ///< An entry stands for the active renderers at and below it.
    /// Read when the component is created. Empty: its own object.
    std::vector<Engine::Ref<Engine::SceneObject>> SceneObjectLists;
    Engine::Ref<Engine::Canvas> Canvas;  ///< Empty: the nearest one above.

    KAVEL_FIELDS(UIAutoSortOrder, UiSortOrderOffset, AutoFindChild, SceneObjectLists, Canvas)

private:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;

    void RegisterEntry(Engine::Ref<Engine::SceneObject> entry);
    void Register(Engine::SceneObject& node);
    void Subscribe();
    void ApplyAll(int parentOrder);

    /// Each node with the order that it came with.
    std::vector<std::pair<Engine::Ref<Engine::SceneObject>, int>> adjustObjects;
    Engine::Ref<Engine::Canvas> parentCanvas;
    Engine::ScopedSubscription triggerDisposable;  ///< Ends by itself with the trigger.
    bool hasStart = false;
    bool applying_ = false;
};

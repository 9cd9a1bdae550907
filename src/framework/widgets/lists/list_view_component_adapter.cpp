/*
 * Passes what happens to an item view on to delegates of game logic. Data may arrive before those
 * delegates do: SetData then keeps a clone in itemData_, and RegisterDelegate delivers it once.
 * With a listener present, data goes straight through and nothing is kept.
 */
#include "framework/widgets/lists/list_view_component_adapter.h"

#include "framework/widgets/lists/load_animation.h"

KAVEL_REGISTER(ListViewComponentAdapter)

void ListViewComponentAdapter::RegisterDelegate(std::function<void(const Entry&, bool)> setData,
                                                std::function<void(bool)> recycle, std::function<void()> movedToCache) {
    OnSetData.Subscribe(std::move(setData));
    OnRecycle.Subscribe(std::move(recycle));
    OnMovedToCache.Subscribe(std::move(movedToCache));
    // Emptied before delivery and run after all three subscriptions, so the delegates are complete
    // when the data reaches them.
    if (const Entry kept = std::exchange(itemData_, {})) SetData(kept, false);
}

void ListViewComponentAdapter::RegisterLifeCycleDelegate(std::function<void()> enter, std::function<void()> exit,
                                                         std::function<void(int)> onEvent) {
    OnEnter.Subscribe(std::move(enter));
    OnExit.Subscribe(std::move(exit));
    OnEvent.Subscribe(std::move(onEvent));
}

void ListViewComponentAdapter::MovedToCache() {
    ItemView::MovedToCache();
    OnMovedToCache.Raise();
}

void ListViewComponentAdapter::SetData(const Entry& entry, bool force) {
    if (OnSetData.HasListeners()) {
        OnSetData.Raise(entry, force);
    } else if (!entry) {
        // A null entry also cancels data that was waiting.
        itemData_.reset();
    } else if (!itemData_ || itemData_->templateIndex != entry->templateIndex || !itemData_->data.IsSame(entry->data)) {
        itemData_ = entry->Clone();
    }
}

void ListViewComponentAdapter::Recycle() {
    // Otherwise delegates registered later would receive data of a cleared list.
    itemData_.reset();
    OnRecycle.Raise(true);
}

void ListViewComponentAdapter::SetSelected(bool value) {
    if (stateSelected) stateSelected->SetActive(value);
    if (stateDeSelected) stateDeSelected->SetActive(!value);
}

Engine::Ref<Engine::Animation> ListViewComponentAdapter::Animation() {
    if (!ComponentParent) return {};
    // Looked up on first use and then remembered; a failed search is repeated at the next call.
    if (!loadAnimation) loadAnimation = FindLoadAnimation(*ComponentParent);
    return loadAnimation;
}

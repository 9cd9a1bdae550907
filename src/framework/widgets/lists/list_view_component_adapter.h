#pragma once

#include <functional>
#include <memory>

#include "engine/animation/clips/animation.h"
#include "engine/modules/value.h"
#include "engine/ui/lists/item_list.h"

class ListViewAdapter;

/// One entry of a `ListViewAdapter`.
struct ListViewItemAdapter {
    int templateIndex = 0;  ///< Only carried, for game logic.
    Engine::Value data;
    /// Set at each binding: whether the view should play its load effect now, and after how many seconds.
    bool playAnimation = false;
    float delay = 0;

    explicit ListViewItemAdapter(Engine::Value data) : data(std::move(data)) {}
    ListViewItemAdapter(int index, Engine::Value data) : templateIndex(index), data(std::move(data)) {}

    std::shared_ptr<ListViewItemAdapter> Clone() const { return std::make_shared<ListViewItemAdapter>(*this); }
};

/// An item view that leaves the showing to the delegates that game logic registers on it.
class ListViewComponentAdapter : public Engine::ItemView {
public:
    using Entry = std::shared_ptr<ListViewItemAdapter>;

    Engine::Ref<Engine::Transform> ComponentParent;  ///< The part that holds the load animation.
    Engine::Ref<ListViewAdapter> owner;              ///< Set at each binding.
    Engine::Value controller;                        ///< For game logic.

    KAVEL_FIELDS(ListViewComponentAdapter, ComponentParent, loadAnimation, stateSelected, stateDeSelected)

    /// Adds to those registered before; any may be empty. An entry that came before the first reaches it now.
    void RegisterDelegate(std::function<void(const Entry& entry, bool force)> setData,
                          std::function<void(bool)> recycle, std::function<void()> movedToCache);
    void RegisterLifeCycleDelegate(std::function<void()> enter, std::function<void()> exit,
                                   std::function<void(int eventId)> onEvent);

    void MovedToCache() override;
    virtual void SetData(const Entry& entry) { SetData(entry, false); }
    void SetData(const Entry& entry, bool force);
    void Recycle();
    void Enter() { OnEnter.Raise(); }
    void Exit() { OnExit.Raise(); }
    void DoEvent(int eventId) { OnEvent.Raise(eventId); }
    void SetSelected(bool value);

    /// Empty without a `ComponentParent`.
    Engine::Ref<Engine::Animation> Animation();
    void SetAnimation(Engine::Ref<Engine::Animation> animation) { loadAnimation = animation; }

protected:
    Engine::Ref<Engine::Animation> loadAnimation;
    Engine::Ref<Engine::SceneObject> stateSelected;
    Engine::Ref<Engine::SceneObject> stateDeSelected;

private:
    Engine::Event<const Entry&, bool> OnSetData;
    Engine::Event<bool> OnRecycle;
    Engine::Event<> OnMovedToCache;
    Engine::Event<> OnEnter;
    Engine::Event<> OnExit;
    Engine::Event<int> OnEvent;
    Entry itemData_;
};

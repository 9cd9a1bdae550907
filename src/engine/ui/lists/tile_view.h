#pragma once

#include "engine/ui/lists/item_list.h"
#include "engine/ui/lists/observable_list.h"

namespace Engine {

/// A list of `Item`s, shown by `View`s, with as many to a line as fit: wide items make a plain list, small ones tiles.
template <std::derived_from<ItemView> View, class Item>
class TileView : public ItemList {
public:
    TileView() {
        items_.onChanged.Subscribe([this](ListChange change) {
            RemapSelection([&](int index) {
                if (index < change.index) return index;
                return index < change.index + change.removed ? -1 : index - change.removed + change.added;
            });
            MarkItemsChanged();
        });
    }

    ObservableList<Item>& DataSource() { return items_; }
    const ObservableList<Item>& DataSource() const { return items_; }
    int ItemCount() final { return items_.Count(); }
    void Clear() override { items_.Clear(); }

    /// Empty for an item out of sight.
    Ref<View> GetItemComponent(int index) { return ViewOf(index).template As<View>(); }

protected:
    virtual void SetData(View& component, Item item) { component.SetData(std::move(item)); }

private:
    void Bind(ItemView& view) final { SetData(*Ref(view).As<View>(), items_[view.Index()]); }

    ObservableList<Item> items_;
};

}  // namespace Engine

#pragma once

#include <memory>

#include "engine/ui/lists/observable_list.h"

namespace Engine {

/// A node of a `TreeView`. One that is not visible hides with all below it.
template <class Item>
class TreeNode {
public:
    using List = ObservableList<std::shared_ptr<TreeNode>>;

    const Item item;
    const std::shared_ptr<List> nodes;  ///< Null for a node that can have no children.
    /// It was expanded, collapsed, shown or hidden.
    Event<> onChanged;

    explicit TreeNode(Item item, std::shared_ptr<List> nodes = {}, bool expanded = false, bool visible = true)
        : item(std::move(item)), nodes(std::move(nodes)), expanded_(expanded), visible_(visible) {}

    bool HasChildren() const { return nodes && nodes->Count() > 0; }
    bool IsExpanded() const { return expanded_; }
    bool IsVisible() const { return visible_; }
    void SetExpanded(bool value) { Set(expanded_, value); }
    void SetVisible(bool value) { Set(visible_, value); }

private:
    void Set(bool& flag, bool value) {
        if (std::exchange(flag, value) != value) onChanged.Raise();
    }

    bool expanded_;
    bool visible_;
};

}  // namespace Engine

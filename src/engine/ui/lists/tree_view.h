#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/ui/lists/item_list.h"
#include "engine/ui/lists/tree_node.h"

namespace Engine {

/// One row of a `TreeView`.
template <class Item>
class TreeItemView : public ItemView {
public:
    Ref<Transform> arrow;         ///< Shown for a node with children, and turned down while that is expanded.
    Ref<RectTransform> indented;  ///< Its anchored x is `indent` for each level.
    float indent = 30;

    KAVEL_FIELDS(TreeItemView, arrow, indented, indent)

    /// The one that it shows, or showed last.
    const std::shared_ptr<TreeNode<Item>>& Node() const { return node_; }

    virtual void SetData(std::shared_ptr<TreeNode<Item>> node, int depth) {
        node_ = std::move(node);
        if (indented)
            indented->SetAnchoredPosition({indent * static_cast<float>(depth), indented->AnchoredPosition().y});
        if (!arrow) return;
        arrow->SetLocalEulerAngles({0, 0, node_->IsExpanded() ? -90 : 0});
        arrow->Owner().SetActive(node_->HasChildren());
    }

private:
    std::shared_ptr<TreeNode<Item>> node_;
};

/// Nodes as rows, each expanded one followed by its children. Indices count the rows. A tap on a row selects it, and
/// expands or collapses it.
template <class View, class Item>
    requires std::derived_from<View, TreeItemView<Item>>
class TreeView : public ItemList {
public:
    using Node = TreeNode<Item>;
    struct Row {
        std::shared_ptr<Node> node;
        int depth = 0;
    };

    /// The roots; null at first.
    const std::shared_ptr<typename Node::List>& Nodes() const { return nodes_; }
    void SetNodes(std::shared_ptr<typename Node::List> nodes) {
        nodes_ = std::move(nodes);
        MarkRowsChanged();
    }

    int ItemCount() final {
        CatchUp();
        return static_cast<int>(rows_.size());
    }
    void Clear() override {
        if (nodes_) nodes_->Clear();
    }

    /// Empty for a row out of sight.
    Ref<View> GetItemComponent(int index) { return ViewOf(index).template As<View>(); }

protected:
    virtual void SetData(View& component, Row row) { component.SetData(std::move(row.node), row.depth); }

private:
    void Bind(ItemView& view) final { SetData(*Ref(view).As<View>(), rows_[view.Index()]); }
    int ItemsPerLine() const final { return 1; }

    void OnItemTapped(int index) final {
        const std::shared_ptr<Node> node = rows_[index].node;
        ItemList::OnItemTapped(index);
        if (node->HasChildren()) node->SetExpanded(!node->IsExpanded());
    }

    void MarkRowsChanged() {
        rowsStale_ = true;
        MarkItemsChanged();
    }

    void CatchUp() final {
        if (!std::exchange(rowsStale_, false)) return;
        const std::vector<Row> before = std::exchange(rows_, {});
        watches_.clear();
        std::vector<const Node*> path;
        if (nodes_) AddRows(*nodes_, path);
        RemapSelection([&](int index) {
            const auto found = std::ranges::find(rows_, before[index].node, &Row::node);
            return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
        });
    }

    /// `path` holds the nodes above, so that one which is its own descendant shows once.
    void AddRows(typename Node::List& nodes, std::vector<const Node*>& path) {
        Watch(nodes.onChanged);
        for (const std::shared_ptr<Node>& node : nodes.Items()) {
            if (!node || std::ranges::count(path, node.get()) != 0) continue;
            Watch(node->onChanged);
            if (!node->IsVisible()) continue;
            rows_.push_back({node, static_cast<int>(path.size())});
            if (!node->nodes) continue;
            if (node->IsExpanded()) {
                path.push_back(node.get());
                AddRows(*node->nodes, path);
                path.pop_back();
            } else {
                Watch(node->nodes->onChanged);  // Its first child brings the arrow.
            }
        }
    }

    template <class... Args>
    void Watch(Event<Args...>& event) {
        watches_.emplace_back(event.Subscribe([this](Args...) { MarkRowsChanged(); }));
    }

    std::shared_ptr<typename Node::List> nodes_;
    std::vector<Row> rows_;
    std::vector<ScopedSubscription> watches_;
    bool rowsStale_ = false;
};

}  // namespace Engine

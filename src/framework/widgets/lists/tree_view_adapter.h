#pragma once

#include <functional>
#include <optional>
#include <ranges>

#include "engine/animation/clips/animation.h"
#include "engine/modules/value.h"
#include "engine/ui/lists/tree_view.h"

class TreeViewAdapter;

/// The item of one node of a `TreeViewAdapter`.
struct TreeViewItemAdapter {
    int templateIndex = 0;  ///< Only carried, for game logic.
    Engine::Value data;
    Engine::Value controller;  ///< For game logic.

    TreeViewItemAdapter(int index, Engine::Value data) : templateIndex(index), data(std::move(data)) {}
};

/// A row that leaves the showing to game logic.
class TreeViewComponentAdapter : public Engine::TreeItemView<std::shared_ptr<TreeViewItemAdapter>> {
public:
    using Item = std::shared_ptr<TreeViewItemAdapter>;

    Engine::Ref<TreeViewAdapter> owner;  ///< Set at each binding.
    std::function<void(const Item& item, Engine::Ref<Engine::Transform> parent)> OnSetData;

    KAVEL_FIELDS(TreeViewComponentAdapter, ComponentParent, loadAnimation, stateSelected, stateDeSelected)

    void SetData(std::shared_ptr<Engine::TreeNode<Item>> node, int depth) override;
    /// Hides the row's content for `dealy` milliseconds, then plays its animation. Does nothing when it has none.
    void PlayLoadAnimation(int dealy);

protected:
    Engine::Ref<Engine::Transform> ComponentParent;
    Engine::Ref<Engine::Animation> loadAnimation;
    Engine::Ref<Engine::SceneObject> stateSelected;  ///< These two are only carried.
    Engine::Ref<Engine::SceneObject> stateDeSelected;
};

/// A tree view of untyped data, whose rows come in one after another each time it is enabled.
class TreeViewAdapter : public Engine::TreeView<TreeViewComponentAdapter, TreeViewComponentAdapter::Item> {
public:
    Engine::Value Owner;  ///< For game logic. The scene object is `Component::Owner()`.

    KAVEL_FIELDS(TreeViewAdapter, useLoadEffect_, loadEffectDelay_)

    /// Adds a collapsed root. A `childTemplateIndex` of -1 means the one after `templateIndex`.
    void AddNode(Engine::Value data, int templateIndex,
                 const std::optional<std::vector<Engine::Value>>& childCollection, int childTemplateIndex);
    void AddDataRange(std::vector<std::shared_ptr<Node>> nodes);
    /// `groups` holds pairs of a key and its elements. Keys get the template index 0, and elements 1.
    template <std::ranges::input_range Groups>
    void AddDataRange(const Groups& groups, bool expandedAll, bool visibleAll) {
        std::vector<std::shared_ptr<Node>> roots;
        for (const auto& [key, elements] : groups) {
            const std::vector<Engine::Value> values(std::ranges::begin(elements), std::ranges::end(elements));
            const auto item = std::make_shared<TreeViewItemAdapter>(0, key);
            roots.push_back(std::make_shared<Node>(item, Leaves(values, 1), expandedAll, visibleAll));
        }
        AddDataRange(std::move(roots));
    }

    void Clear() override;
    void PlayLoadAnimation();

protected:
    void OnEnable() override;
    void Start() override;
    void SetData(TreeViewComponentAdapter& component, Row row) override;

private:
    static std::shared_ptr<Node::List> Leaves(const std::vector<Engine::Value>& values, int templateIndex);

    bool useLoadEffect_ = true;
    float loadEffectDelay_ = 0.05f;
};

/*
 * Fills a tree view with untyped values and brings its rows in one after another. `AddNode` and
 * the group overload of `AddDataRange` wrap values in items and nodes, which the plain
 * `AddDataRange` appends to the root list. At binding a row first gets its owner, then hands its
 * item to `OnSetData`. On enabling, the displayed rows that have an animation hide their content
 * for staggered times and then play it.
 */
#include "framework/widgets/lists/tree_view_adapter.h"

#include "engine/async/main_loop.h"
#include "framework/core/logs/log.h"
#include "framework/widgets/lists/load_animation.h"

using namespace Engine;

KAVEL_REGISTER(TreeViewComponentAdapter)
KAVEL_REGISTER(TreeViewAdapter)

namespace {

// Runs detached from its caller, so the row may be destroyed during the wait: both references are
// checked again after it. `content` must exist at the call.
Task<> ShowLater(Ref<Transform> content, Ref<Animation> animation, int milliseconds) {
    content->Owner().SetActive(false);
    co_await Delay(milliseconds / 1000.0);
    if (content) content->Owner().SetActive(true);
    if (animation) animation->Play();
}

}  // namespace

void TreeViewComponentAdapter::SetData(std::shared_ptr<TreeNode<Item>> node, int depth) {
    TreeItemView::SetData(node, depth);
    // Calls a copy, so the handler may replace `OnSetData` while it runs.
    if (const auto show = OnSetData) show(node->item, ComponentParent);
}

void TreeViewComponentAdapter::PlayLoadAnimation(int dealy) {
    if (!ComponentParent) return;
    if (!loadAnimation) loadAnimation = FindLoadAnimation(*ComponentParent);
    if (loadAnimation) ShowLater(ComponentParent, loadAnimation, dealy).Forget();
}

void TreeViewAdapter::OnEnable() {
    TreeView::OnEnable();
    if (useLoadEffect_) PlayLoadAnimation();
}

void TreeViewAdapter::Start() {
    if (!defaultItem) {
        Framework::Log::Widgets().E("TileView StartError, Please Set DefaultItem In Prefabs!");
        return;
    }
    if (useLoadEffect_) OnEnable();
    TreeView::Start();
}

void TreeViewAdapter::SetData(TreeViewComponentAdapter& component, Row row) {
    component.owner = this;
    TreeView::SetData(component, std::move(row));
}

std::shared_ptr<TreeViewAdapter::Node::List> TreeViewAdapter::Leaves(const std::vector<Value>& values,
                                                                     int templateIndex) {
    auto leaves = std::make_shared<Node::List>();
    for (const Value& value : values) {
        leaves->Add(std::make_shared<Node>(std::make_shared<TreeViewItemAdapter>(templateIndex, value)));
    }
    return leaves;
}

void TreeViewAdapter::AddNode(Value data, int templateIndex, const std::optional<std::vector<Value>>& childCollection,
                              int childTemplateIndex) {
    if (childTemplateIndex == -1) childTemplateIndex = templateIndex + 1;
    // Without a collection the node gets a null child list; an empty collection gives it an empty
    // list.
    AddDataRange({std::make_shared<Node>(std::make_shared<TreeViewItemAdapter>(templateIndex, std::move(data)),
                                         childCollection ? Leaves(*childCollection, childTemplateIndex) : nullptr)});
}

void TreeViewAdapter::AddDataRange(std::vector<std::shared_ptr<Node>> nodes) {
    if (!Nodes()) SetNodes(std::make_shared<Node::List>());
    Nodes()->AddRange(std::move(nodes));
}

void TreeViewAdapter::Clear() {
    TreeView::Clear();
    ScrollToPosition(0);
}

void TreeViewAdapter::PlayLoadAnimation() {
    const float step = Clamp(loadEffectDelay_, 0.f, 0.5f);
    int position = 0;
    for (const int index : DisplayedIndices()) {
        // `position` counts displayed rows, not indices: a step of 0.05 gives 0, 50 and 100 ms. A
        // row without a component still uses up its turn.
        const int delay = ToInt(step * static_cast<float>(position++) * 1000);
        if (const auto row = GetItemComponent(index)) row->PlayLoadAnimation(delay);
    }
}

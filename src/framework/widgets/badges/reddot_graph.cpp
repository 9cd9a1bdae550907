/*
 * Routes badge operations from a key or an id to the ReddotNode that holds the counts, and checks
 * a loaded graph for cycles. Keys are found by walking the nodes, so they work without Init. An id
 * goes through idMap_ to its key and then takes the same walk, so Init has to run before ids are
 * used. Counting and telling listeners happen in the nodes.
 */
#include "framework/widgets/badges/reddot_graph.h"

#include "framework/core/logs/log.h"

using namespace Engine;
using namespace Framework;

KAVEL_REGISTER(ReddotGraph)

void ReddotGraph::OnLoaded(ReadContext& context) {
    NodeGraph::OnLoaded(context);
    for (const auto& node : Nodes()) {
        // ReddotNode sums what is below it by plain recursion, which would never end on a cycle.
        if (!node->ComputeOrder()) context.Fail(Format("The node '{0}' lies on or below a cycle", node->NodeId()));
    }
    Enable();
}

void ReddotGraph::Init() {
    // Starting from empty maps lets Init run again when the nodes have changed.
    keyMap_.clear();
    idMap_.clear();
    for (const auto& held : Nodes()) {
        const auto* node = dynamic_cast<const ReddotNode*>(held.get());
        if (node == nullptr) throw ContentError(Format("{0}: The node '{1}' is no ReddotNode", Name(), held->NodeId()));
        if (!keyMap_.emplace(node->key, node->numberKey).second) {
            throw ContentError(Format("{0}: Two nodes have the key '{1}'", Name(), node->key));
        }
        // Ids of 0 or below stay out of idMap_, so several nodes may keep the default 0. FindId
        // still returns true for their keys.
        if (node->numberKey > 0 && !idMap_.emplace(node->numberKey, node->key).second) {
            throw ContentError(Format("{0}: Two nodes have the numberKey {1}", Name(), node->numberKey));
        }
    }
}

void ReddotGraph::Subscrible(KeyOrId node, const ReddotListener& listener) {
    if (ReddotNode* found = Find(node)) found->Subscrible(listener);
}

void ReddotGraph::UnSubscrible(KeyOrId node, const ReddotListener& listener) {
    if (ReddotNode* found = Find(node)) found->UnSubscrible(listener);
}

void ReddotGraph::SubscribleTag(KeyOrId node, std::string_view tag, const ReddotListener& listener) {
    if (ReddotNode* found = Find(node)) found->SubscribleTag(tag, listener);
}

void ReddotGraph::UnSubscribleTag(KeyOrId node, std::string_view tag, const ReddotListener& listener) {
    if (ReddotNode* found = Find(node)) found->UnSubscribleTag(tag, listener);
}

void ReddotGraph::Mark(KeyOrId node, int delta, std::string_view tag, bool reset) {
    if (ReddotNode* found = Find(node)) found->Mark(delta, tag, reset);
}

void ReddotGraph::ClearTag(KeyOrId node, std::string_view tag) {
    if (ReddotNode* found = Find(node)) found->ClearTag(tag);
}

void ReddotGraph::ClearAllTag(KeyOrId node) {
    if (ReddotNode* found = Find(node)) found->ClearAllTag();
}

void ReddotGraph::Reset() {
    // A listener may drop the last other reference to the graph while the leaves are cleared; this
    // one holds it until the loop is over.
    const auto keepAlive = weak_from_this().lock();
    for (ReddotNode* node : NodesOf<ReddotNode>()) {
        // Inner nodes need no call: their counts fall as the leaves report upwards.
        if (node->IsLeafNode()) node->ClearAllTag();
    }
}

ReddotNode* ReddotGraph::GetNodeByKey(std::string_view key) const {
    for (const auto& held : Nodes()) {
        if (auto* node = dynamic_cast<ReddotNode*>(held.get()); node != nullptr && node->key == key) return node;
    }
    Log::Reddot().Exception(KeyNotFoundError(Format(
        "there is no node which key is '{0}' in reddot tree，please add node to reddot tree or modify key", key)));
    return nullptr;
}

ReddotNode* ReddotGraph::GetNodeById(int id) const {
    // Tested here because Find returns null for an unknown id without logging it.
    if (idMap_.contains(id)) return Find(id);
    Log::Reddot().Exception(KeyNotFoundError(
        Format("there is no node which id is '{0}' in reddot tree，please add node to reddot tree or modify id", id)));
    return nullptr;
}

bool ReddotGraph::FindKey(int id, std::string& key) const {
    const auto found = idMap_.find(id);
    key = found != idMap_.end() ? found->second : "";
    return found != idMap_.end();
}

bool ReddotGraph::FindId(std::string_view key, int& id) const {
    const auto found = keyMap_.find(key);
    id = found != keyMap_.end() ? found->second : 0;
    return found != keyMap_.end();
}

ReddotNode* ReddotGraph::Find(KeyOrId node) const {
    // A missing key is logged inside GetNodeByKey, so the callers only have to skip null.
    if (const auto* key = std::get_if<std::string_view>(&node)) return GetNodeByKey(*key);
    std::string key;
    return FindKey(std::get<int>(node), key) ? GetNodeByKey(key) : nullptr;
}

void ReddotGraph::PrintAllData() const {
    for (const ReddotNode* node : NodesOf<ReddotNode>()) node->PrintAllData();
}

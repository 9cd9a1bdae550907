/*
 * Passes a processor's calls on to every node of the graph.
 */
#include "framework/flowcharts/runtime/graph.h"

#include <algorithm>

#include "framework/flowcharts/runtime/node.h"

namespace Flowcharts {

KAVEL_REGISTER(Graph)

void Graph::Init(Engine::Ref<GraphProcessor> processor) {
    processor_ = processor;
    Enable();
}

void Graph::Reset() {
    // A node's change of state raises handlers that may drop the graph's last owner, so the graph
    // holds itself until the loop is over.
    const auto keepAlive = weak_from_this().lock();
    for (Node* node : NodesOf<Node>()) node->Reset();
}

void Graph::Stop() {
    const auto keepAlive = weak_from_this().lock();
    for (Node* node : NodesOf<Node>()) node->Stop();
}

// True for a graph without nodes.
bool Graph::CanRunInEditorMode() const { return std::ranges::all_of(NodesOf<Node>(), &Node::CanRunInEditorMode); }

}  // namespace Flowcharts

/*
 * Takes a node through its states. `Process` lets only a `READY` node execute, `Execute` hands the
 * work to the adapter, and `Finish` announces the end and queues the successors with the graph's
 * processor. The state changes made here go through `SetTransition`, which raises the event.
 * Handlers and adapters may drop the graph, so the methods that call them keep it alive until they
 * return.
 */
#include "framework/flowcharts/runtime/node.h"

#include <unordered_set>

#include "framework/core/logs/log.h"
#include "framework/flowcharts/runtime/graph_processor.h"

using namespace Engine;
using namespace Framework;

namespace Flowcharts {

Node::Node() {
    AddInput("executed", "Executed");
    AddOutput("executes", "Executes");
}

Color Node::GetColorByTransition(ETransition state) {
    switch (state) {
        case ETransition::READY:
            return {0, 1, 0, 1};
        case ETransition::EXECUTE:
            return {1, 0.92156863F, 0.015686275F, 1};
        case ETransition::FINISH:
            return {0, 0, 1, 1};
        case ETransition::STOP:
            return {1, 0, 0, 1};
    }
    return {0, 0, 0, 0};
}

void Node::Process() {
    Log::Flowchart().I("Node:{0}, Process, {1}", *this, eTransition);
    // Where two branches meet, the second arrival finds the node executing or finished, and it
    // does not execute twice.
    if (eTransition != ETransition::READY) return;
    Log::Flowchart().I("Node:{0} will Execute", *this);
    Execute();
}

void Node::Execute() {
    Log::Flowchart().I("Node:{0}, base Execute", *this);
    const auto keepAlive = KeepGraphAlive();
    SetTransition(ETransition::EXECUTE);
    // The copy keeps the adapter alive during the call, even if the call replaces the node's
    // adapter.
    if (const auto adapter = NodeAdapter) adapter->Execute();
}

void Node::Finish() {
    Log::Flowchart().I("Node:{0}, base Finish", *this);
    const auto keepAlive = KeepGraphAlive();
    SetTransition(ETransition::FINISH);
    FinishHandler.Raise(*this);
    const Flowcharts::Graph* graph = Graph();
    // Checked after the handlers, which may have destroyed the processor; then nothing is queued.
    if (graph == nullptr || !graph->Processor()) return;
    // `Step` takes the last first, so of the successors A and B, queued in this order, B is
    // processed before A.
    for (Node* next : GetOutputExecutedNodes()) graph->Processor()->WaitProcessNodes.push_back(next);
}

void Node::SetTransition(ETransition state) {
    // The new state is stored before the handlers run, so they read it from the node. Setting the
    // same state again, such as `Reset` on a `READY` node, raises nothing.
    if (std::exchange(eTransition, state) == state) return;
    const auto keepAlive = KeepGraphAlive();
    TranslationHandler.Raise(*this);
}

Graph* Node::Graph() const { return dynamic_cast<Flowcharts::Graph*>(OwnerGraph()); }

std::vector<Node*> Node::NodesOn(std::string_view port) const {
    return ConnectedNodes<Node>(PortDirection::Output, port);
}

std::vector<Node*> Node::DistinctNodesOn(std::string_view port) const {
    std::vector<Node*> nodes = NodesOn(port);
    if (std::unordered_set<Node*> seen; nodes.size() > 1) {
        // Keeps the first of each and the order: A, B, A becomes A, B.
        std::erase_if(nodes, [&](Node* node) { return !seen.insert(node).second; });
    }
    return nodes;
}

}  // namespace Flowcharts

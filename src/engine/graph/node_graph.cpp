/*
 * Turns the nodes and edges read from a file into linked `GraphNode` objects. `OnLoaded` builds
 * every node first, then connects the ports that the edges name while counting each node's
 * incoming edges, and last has `UpdateComputeOrder` use up those counts. `Enable` is a separate
 * step for after loading.
 */
#include "engine/graph/node_graph.h"

#include <unordered_map>

namespace Engine {
namespace {

using NodesById = std::unordered_map<std::string_view, GraphNode*>;

/// From "node.port". A node's id may hold dots, and a port's name can't.
NodePort& FindPort(const NodesById& nodes, std::string_view end, PortDirection direction) {
    // The last dot divides the two: "a.b.out" is port "out" of node "a.b".
    const std::size_t dot = end.rfind('.');
    if (dot == end.npos) throw FormatError(Format("Expected 'node.port' in place of '{0}'", end));
    const auto found = nodes.find(end.substr(0, dot));
    if (found == nodes.end()) throw ArgumentError(Format("There is no node '{0}'", end.substr(0, dot)));
    // The nodes are created non-const in `Build`, so writing through the result is allowed.
    return const_cast<NodePort&>(found->second->Port(direction, end.substr(dot + 1)));
}

// Visits each item inside two nested contexts, the list's name and the item's index from 0, so the
// third node is read within "nodes" and "2".
template <class Item, class Visit>
void ForEachWithin(ReadContext& context, std::string_view list, const std::vector<Item>& items, const Visit& visit) {
    context.Within(list, [&] {
        for (std::size_t i = 0; i < items.size(); ++i) context.Within(ToText(i), [&] { visit(items[i]); });
    });
}

}  // namespace

void NodeGraph::OnLoaded(ReadContext& context) {
    // The keys are views of the nodes' own ids. They stay valid while `built_` grows, as it holds
    // the nodes by pointer.
    NodesById byId(nodes_.size());
    ForEachWithin(context, "nodes", std::exchange(nodes_, {}), [&](const StoredNode& stored) {
        GraphNode& node = Build(stored, context);
        if (!byId.emplace(node.id_, &node).second) context.Fail(Format("The id '{0}' is taken", node.id_));
    });
    ForEachWithin(context, "edges", std::exchange(edges_, {}), [&](const StoredEdge& stored) {
        // Both ends are looked up before either is changed, so an edge with a bad end leaves no
        // half link.
        NodePort& output = FindPort(byId, stored.from, PortDirection::Output);
        NodePort& input = FindPort(byId, stored.to, PortDirection::Input);
        output.connections.push_back(&input);
        input.connections.push_back(&output);
        // Counts edges, not nodes: two edges from the same node count twice, and are taken off
        // twice later.
        ++input.node->unorderedInputs_;
    });
    UpdateComputeOrder();
}

GraphNode& NodeGraph::Build(const StoredNode& stored, ReadContext& context) {
    const TypeInfo* type = Types::Find(stored.type, typeid(GraphNode));
    if (type == nullptr) context.Fail(Format("There is no node type '{0}'", stored.type));
    if (stored.id.empty()) context.Fail("A node needs an id");
    GraphNode& node = *built_.emplace_back(type->Create<GraphNode>());
    node.graph_ = this;
    node.id_ = stored.id;
    // Not `TypeInfo::ReadFields`: a node may have a field named "type".
    context.Within("fields", [&] {
        context.ReadMembers(stored.fields, [&](std::string_view key, const Json& value) {
            // The rename is a virtual call on the new node, so the node has to exist before its
            // fields are read.
            const FieldInfo* field = type->FindField(node.CurrentFieldName(key));
            if (field != nullptr) field->read(field->address(node), value, context);
            return field != nullptr;
        });
    });
    return node;
}

/// Breadth first, so the last edge to reach a node comes along its longest path.
void NodeGraph::UpdateComputeOrder() {
    // Serves as result and queue at once. The loop below goes by index because `place` appends to
    // the vector meanwhile, which would invalidate iterators.
    std::vector<GraphNode*> ordered;
    const auto place = [&](GraphNode& node, int order) {
        node.computeOrder_ = order;
        ordered.push_back(&node);
    };
    for (const auto& node : built_) {
        if (node->unorderedInputs_ == 0) place(*node, 0);
    }
    for (std::size_t next = 0; next < ordered.size(); ++next) {
        const GraphNode& node = *ordered[next];
        for (const NodePort& port : node.ports_) {
            if (port.direction != PortDirection::Output) continue;
            for (const NodePort* far : port.connections) {
                // With edges A to B, B to C and A to C, C starts at 2. A places B at order 1 and
                // lowers C to 1; B then lowers C to 0 and places it at 2. On or behind a cycle a
                // count never reaches 0, so the order stays empty.
                if (--far->node->unorderedInputs_ == 0) place(*far->node, *node.computeOrder_ + 1);
            }
        }
    }
}

void NodeGraph::Enable() {
    // Set before the loop, so a node that calls this again from its own `Enable` starts no second
    // round. Nodes are enabled in the order of the file, not in compute order.
    if (std::exchange(enabled_, true)) return;
    for (const auto& node : built_) node->Enable();
}

}  // namespace Engine

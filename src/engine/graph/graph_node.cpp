/*
 * Gives nodes their ports, runs them and keeps the menu of node classes. Constructors add the
 * ports, `NodeGraph` links them by pointer once all nodes exist, and `OnProcess` runs the node's
 * own `Process` and then tells the listeners. The menu is separate: `KAVEL_NODE` fills it as the
 * program loads.
 */
#include "engine/graph/graph_node.h"

#include "engine/base/immortal.h"
#include "engine/base/text.h"
#include "engine/graph/node_graph.h"

namespace Engine {
namespace {

struct Menu {
    std::vector<NodeMenu::Entry> entries;
};

}  // namespace

std::string GraphNode::ToString() const { return Replace(FullTypeName(typeid(*this)), "::", "."); }

// Both direction and name must match, so an input and an output may share a name.
const NodePort& GraphNode::Port(PortDirection direction, std::string_view name) const {
    for (const NodePort& port : ports_) {
        if (port.direction == direction && port.name == name) return port;
    }
    throw ArgumentError(Format("The {0} '{1}' has no {2} port '{3}'", TypeName(typeid(*this)), id_,
                               direction == PortDirection::Input ? "input" : "output", name));
}

// A node with two edges into this one appears twice.
std::vector<GraphNode*> GraphNode::InputNodes() const {
    std::vector<GraphNode*> nodes;
    for (const NodePort& port : ports_) {
        if (port.direction != PortDirection::Input) continue;
        for (const NodePort* far : port.connections) nodes.push_back(far->node);
    }
    return nodes;
}

void GraphNode::OnProcess() {
    // `Process` or a listener may drop the graph, which owns this node; without this hold,
    // `onProcessed` could be gone before it is raised.
    const auto graph = KeepGraphAlive();
    Process();
    onProcessed.Raise();
}

std::string GraphNode::DisplayName() const { return TypeName(typeid(*this)); }

std::vector<const FieldInfo*> GraphNode::GetNodeFields() const {
    std::vector<const FieldInfo*> fields;
    for (const FieldInfo& field : Types::Of(typeid(*this)).fields) fields.push_back(&field);
    return fields;
}

std::string_view GraphNode::FieldLabel(std::string_view field) const {
    for (const NodePort& port : ports_) {
        if (port.name == field) return port.label;
    }
    // The result then views the caller's own text, and lasts no longer.
    return field;
}

// Edges point at the elements of `ports_`, so adding a port after linking could move them and
// leave those pointers dangling.
void GraphNode::AddInput(std::string_view name, std::string_view label) {
    ports_.push_back({this, PortDirection::Input, name, label});
}

void GraphNode::AddOutput(std::string_view name, std::string_view label) {
    ports_.push_back({this, PortDirection::Output, name, label});
}

std::shared_ptr<const Object> GraphNode::KeepGraphAlive() const {
    // Unlike `shared_from_this`, this gives null when no `shared_ptr` owns the graph.
    return graph_ != nullptr ? graph_->weak_from_this().lock() : nullptr;
}

void NodeMenu::Add(std::string path, const TypeInfo& type) {
    // For a class Delay, "Flow/" becomes "Flow/Delay", while "Flow/Wait" stays.
    if (path.ends_with('/')) path += type.name;
    Immortal<Menu>().entries.push_back({std::move(path), &type});
}

const std::vector<NodeMenu::Entry>& NodeMenu::Entries() { return Immortal<Menu>().entries; }

}  // namespace Engine

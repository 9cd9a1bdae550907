#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/type_registry.h"

namespace Engine {

class GraphNode;
class NodeGraph;

enum class PortDirection { Input, Output };

struct NodePort {
    GraphNode* node;
    PortDirection direction;
    std::string_view name;  ///< That of the field behind it.
    std::string_view label;
    std::vector<NodePort*> connections;  ///< The far end of each edge, in the order the edges were made.
};

/// One node of a `NodeGraph`, which owns it. A node class lists its stored fields with `KAVEL_FIELDS`, declares its
/// ports in its constructor, and is registered with `KAVEL_NODE`. Main thread only.
class GraphNode : public Object {
public:
    KAVEL_FIELDS(GraphNode)

    /// Raised after each `Process` that `OnProcess` has run.
    Event<> onProcessed;

    /// Null for a node that is in no graph.
    NodeGraph* OwnerGraph() const { return graph_; }
    /// What the edges of the graph's file call it.
    const std::string& NodeId() const { return id_; }
    /// The length of the longest path that leads here, within its graph. None on or behind a cycle.
    std::optional<int> ComputeOrder() const { return computeOrder_; }
    /// The class with its namespaces, as in "Flowcharts.Delay".
    std::string ToString() const override;

    /// Throws an `ArgumentError` that names the port when there is none.
    const NodePort& Port(PortDirection direction, std::string_view name) const;

    /// The nodes at the far end of a port's edges that are a `T`, one for each edge.
    template <class T>
    std::vector<T*> ConnectedNodes(PortDirection direction, std::string_view port) const {
        std::vector<T*> nodes;
        for (const NodePort* far : Port(direction, port).connections) {
            if (auto* node = dynamic_cast<T*>(far->node)) nodes.push_back(node);
        }
        return nodes;
    }
    /// One for each edge into any port.
    std::vector<GraphNode*> InputNodes() const;

    /// What an output port hands on; empty for nothing.
    virtual std::any GetValue(const NodePort&) const { return {}; }
    /// Leaves `value` as it is unless the port hands on a `T`.
    template <class T>
    void TryGetOutputValue(const NodePort& output, T& value) const {
        const std::any offered = GetValue(output);
        if (const T* accepted = std::any_cast<T>(&offered)) value = *accepted;
    }

    /// Runs once, when the graph is enabled and all its edges are there.
    virtual void Enable() {}
    void OnProcess();

    /// How a tool shows the node.
    virtual std::string DisplayName() const;
    virtual Color color() const { return {0, 0, 0, 0}; }
    virtual std::vector<const FieldInfo*> GetNodeFields() const;
    virtual std::string_view FieldLabel(std::string_view field) const;

    /// The name now of a field that older files may call `stored`.
    virtual std::string_view CurrentFieldName(std::string_view stored) const { return stored; }

protected:
    /// For constructors. The texts must be literals.
    void AddInput(std::string_view name, std::string_view label);
    void AddOutput(std::string_view name, std::string_view label);

    virtual void Process() {}

    /// Takes the value of the first output connected to the port; without one, `value` stays.
    template <class T>
    void ReadInput(std::string_view port, T& value) const {
        const auto& connections = Port(PortDirection::Input, port).connections;
        if (!connections.empty()) connections.front()->node->TryGetOutputValue(*connections.front(), value);
    }

    /// To hold across callbacks that may drop the graph.
    std::shared_ptr<const Object> KeepGraphAlive() const;

private:
    friend class NodeGraph;

    NodeGraph* graph_ = nullptr;
    std::string id_;
    std::vector<NodePort> ports_;
    std::optional<int> computeOrder_;
    std::size_t unorderedInputs_ = 0;
};

/// Where a tool offers each node class.
namespace NodeMenu {

struct Entry {
    std::string path;
    const TypeInfo* type;
};

/// A path that ends in "/" gets the class's name appended.
void Add(std::string path, const TypeInfo& type);
const std::vector<Entry>& Entries();

}  // namespace NodeMenu
}  // namespace Engine

/// Registers a node class and its menu path. Stands once, in the class's source file.
#define KAVEL_NODE(Class, menuPath) KAVEL_AT_LOAD(::Engine::NodeMenu::Add(menuPath, ::Engine::Types::Register<Class>()))

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/graph/graph_node.h"
#include "engine/scene/asset.h"

namespace Engine {

/// Nodes and the ordered edges between their ports: an ".asset" file, see docs/graphs.md. Its shape is fixed once it is
/// loaded. The nodes hold their run-time state, which everyone who shares the asset shares. Main thread only.
class NodeGraph : public Asset {
public:
    KAVEL_FIELDS(NodeGraph, nodes_, edges_)

    /// In the order of the file.
    const std::vector<std::unique_ptr<GraphNode>>& Nodes() const { return built_; }

    template <class T>
    std::vector<T*> NodesOf() const {
        std::vector<T*> nodes;
        for (const auto& node : built_) {
            if (auto* wanted = dynamic_cast<T*>(node.get())) nodes.push_back(wanted);
        }
        return nodes;
    }

    /// Enables every node, the first time it is called.
    void Enable();

    void OnLoaded(ReadContext& context) override;

private:
    struct StoredNode {
        std::string id;
        std::string type;
        Json fields = Json::Object();

        KAVEL_FIELDS(StoredNode, id, type, fields)
    };

    struct StoredEdge {
        std::string from;
        std::string to;

        KAVEL_FIELDS(StoredEdge, from, to)
    };

    GraphNode& Build(const StoredNode& stored, ReadContext& context);
    void UpdateComputeOrder();

    std::vector<StoredNode> nodes_;  ///< These two are emptied once the graph is built from them.
    std::vector<StoredEdge> edges_;
    std::vector<std::unique_ptr<GraphNode>> built_;
    bool enabled_ = false;
};

}  // namespace Engine

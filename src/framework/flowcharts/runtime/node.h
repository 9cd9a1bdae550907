#pragma once

#include <memory>
#include <vector>

#include "engine/graph/graph_node.h"

namespace Flowcharts {

class Graph;
class Node;

enum class ETransition { READY, EXECUTE, FINISH, STOP };
KAVEL_ENUM(ETransition, READY, EXECUTE, FINISH, STOP)

/// The field behind a port that carries the flow and no value.
struct ExecuteLink {
    KAVEL_FIELDS(ExecuteLink)
};

/// What a step does. Game logic derives from it, and calls the node's `SetFinish` when the step is done.
class NodeAdapter {
public:
    /// False once the graph is gone.
    Engine::Ref<Node> node;

    virtual ~NodeAdapter() = default;

    virtual void Bind(Engine::Ref<Node> bound) { node = bound; }
    virtual void Execute() {}
};

/// The base of every flowchart node. It executes once, until it is reset, and queues its successors when it finishes.
class Node : public Engine::GraphNode {
public:
    Engine::Event<Node&> FinishHandler;
    /// Raised on every change of state.
    Engine::Event<Node&> TranslationHandler;
    std::shared_ptr<Flowcharts::NodeAdapter> NodeAdapter;
    ExecuteLink executed;
    ExecuteLink executes;
    ETransition eTransition = ETransition::READY;

    KAVEL_FIELDS(Node, executed, executes)

    Engine::Color color() const override { return GetColorByTransition(eTransition); }
    static Engine::Color GetColorByTransition(ETransition state);
    void Enable() override { eTransition = ETransition::READY; }

    virtual bool CanRunInEditorMode() const { return true; }
    virtual void Reset() { SetTransition(ETransition::READY); }
    virtual void Stop() { SetTransition(ETransition::STOP); }
    virtual void Dispose() {}
    /// Those on "executes", each once, unless the node routes.
    virtual std::vector<Node*> GetOutputExecutedNodes() { return DistinctNodesOn("executes"); }
    /// Runs the adapter, and leaves the finishing to it.
    virtual void Execute();
    virtual void Finish();

    void SetFinish() { Finish(); }
    void SetTransition(ETransition state);
    bool CheckFinish() const { return eTransition == ETransition::FINISH || eTransition == ETransition::STOP; }
    /// Null when the node is in no flowchart.
    Flowcharts::Graph* Graph() const;

protected:
    Node();

    void Process() override;
    /// The nodes on an output port, in the order of its edges.
    std::vector<Node*> NodesOn(std::string_view port) const;
    std::vector<Node*> DistinctNodesOn(std::string_view port) const;
};

/// A node that needs the running game.
class InGameNode : public Node {
public:
    bool CanRunInEditorMode() const override { return false; }

protected:
    InGameNode() = default;
};

}  // namespace Flowcharts

#pragma once

#include "engine/graph/node_graph.h"

namespace Flowcharts {

class GraphProcessor;

/// A flowchart asset. Its nodes hold the state of the run, so one processor at a time drives it.
class Graph : public Engine::NodeGraph {
public:
    KAVEL_FIELDS(Graph)

    /// The latest that was made for it; false once that is destroyed.
    Engine::Ref<GraphProcessor> Processor() const { return processor_; }
    /// Takes the processor and enables the graph.
    void Init(Engine::Ref<GraphProcessor> processor);

    /// The same call on every node.
    void Reset();
    void Stop();
    bool CanRunInEditorMode() const;

private:
    Engine::Ref<GraphProcessor> processor_;
};

}  // namespace Flowcharts

#pragma once

#include <functional>

#include "engine/async/task.h"
#include "engine/scene/transform.h"
#include "framework/flowcharts/runtime/graph.h"
#include "framework/flowcharts/runtime/node.h"

namespace Flowcharts {

/// Runs one flowchart, which it keeps alive. Game logic owns it and may destroy it at any time, also from a callback.
/// Main thread only.
class GraphProcessor : public Engine::Object {
public:
    /// Called by `Stop` with the graph's name.
    std::function<void(const std::string&)> FinishHandler;
    std::vector<Node*> WaitProcessNodes;

    explicit GraphProcessor(std::shared_ptr<Flowcharts::Graph> graph);

    const std::string& Name() const { return graph_->Name(); }
    const std::shared_ptr<Flowcharts::Graph>& Graph() const { return graph_; }
    bool Running() const { return running_; }
    bool CanRunInEditorMode() const { return graph_->CanRunInEditorMode(); }
    /// Of the scene object that has the graph's name; one is made when there is none.
    Engine::Ref<Engine::Transform> Root();

    /// Makes the `Start` nodes the queue, or without any, the nodes that nothing leads to.
    virtual void UpdateComputeOrder();
    /// Steps from the start until the queue is empty, and from then on looks at it every 30 ms, whatever the time
    /// scale, until `Stop` or `Reset`. A node's failure ends the run and is reported as unhandled.
    virtual void Run();
    /// Processes what is queued, the last first. What that queues waits for the next step.
    void Step();

    void Stop();
    /// Makes every node ready to run again.
    void Reset();
    void Destroy() { Stop(); }
    /// A run ends through `Stop`; there is nothing more to do.
    void Finish() {}

private:
    Engine::Task<> Loop();

    std::shared_ptr<Flowcharts::Graph> graph_;
    bool running_ = false;
    /// Counts `Run` and `Reset`: a loop or a step that began before either of them gives way.
    std::uint64_t run_ = 0;
    Engine::Ref<Engine::Transform> root_;
};

}  // namespace Flowcharts

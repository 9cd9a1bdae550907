/*
 * Drives a flowchart through a queue of nodes. `Run` fills `WaitProcessNodes` and starts the
 * coroutine `Loop`, which calls `Step` while something is queued and otherwise polls; a node that
 * finishes adds its successors to the same queue. An empty queue does not end the run, as an
 * adapter may finish its node much later. `Run` leaves the nodes' states alone and `Node::Process`
 * passes over those that are not `READY`, so a second run needs `Reset` first.
 */
#include "framework/flowcharts/runtime/graph_processor.h"

#include <algorithm>

#include "engine/async/main_loop.h"
#include "engine/scene/search.h"
#include "framework/flowcharts/runtime/start.h"

using namespace Engine;

namespace Flowcharts {
namespace {

constexpr double kPollSeconds = 0.03;

}  // namespace

GraphProcessor::GraphProcessor(std::shared_ptr<Flowcharts::Graph> graph) : graph_(std::move(graph)) {
    if (!graph_) throw MissingArgumentError("graph");
    graph_->Init(this);
    GraphProcessor::UpdateComputeOrder();
}

Ref<Transform> GraphProcessor::Root() {
    // Also true again once the transform is destroyed, so the object is then looked up or made
    // anew.
    if (!root_) {
        const Ref<SceneObject> found = FindObject(Name());
        root_ = (found ? found : SceneObject::Create(Name()))->GetTransform();
    }
    return root_;
}

void GraphProcessor::UpdateComputeOrder() {
    const std::vector<Start*> starts = graph_->NodesOf<Start>();
    WaitProcessNodes.assign(starts.begin(), starts.end());
    if (!starts.empty()) return;
    // The nodes without inputs are those that come first in compute order, all alike.
    WaitProcessNodes = graph_->NodesOf<Node>();
    std::erase_if(WaitProcessNodes, [](const Node* node) { return node->ComputeOrder() != 0; });
}

void GraphProcessor::Run() {
    UpdateComputeOrder();
    running_ = true;
    Loop().Forget();
}

Task<> GraphProcessor::Loop() {
    const Ref self{this};
    const std::uint64_t run = ++run_;
    try {
        // `self` is asked first, as the members can't be read once a step or the wait has seen the
        // processor destroyed. A second `Run` raises `run_` from 1 to 2, and the loop that holds 1
        // ends here.
        while (self && running_ && run == run_) {
            if (WaitProcessNodes.empty()) {
                co_await Engine::Delay(kPollSeconds, Clock::Real);
            } else {
                Step();
            }
        }
    } catch (...) {
        // A loop that was replaced must not clear the flag of the newer run.
        if (self && run == run_) running_ = false;
        throw;
    }
}

void GraphProcessor::Step() {
    const Ref self{this};
    const std::uint64_t run = run_;
    // The queue is emptied first, so nodes that finish at once add to the member and not to the
    // vector being walked. With A, B and C queued, C goes first. `Stop` does not break this loop,
    // but the nodes it stopped are no longer `READY`.
    for (auto stack = std::exchange(WaitProcessNodes, {}); !stack.empty() && self && run == run_; stack.pop_back()) {
        stack.back()->OnProcess();
    }
}

void GraphProcessor::Stop() {
    const Ref self{this};
    running_ = false;
    // The nodes' handlers may destroy this processor, hence the look at `self` before any member
    // is used again.
    graph_->Stop();
    // Copies, as the handler may destroy this processor.
    if (const auto handler = self ? FinishHandler : nullptr) handler(std::string(Name()));
}

void GraphProcessor::Reset() {
    running_ = false;
    ++run_;
    graph_->Reset();
}

}  // namespace Flowcharts

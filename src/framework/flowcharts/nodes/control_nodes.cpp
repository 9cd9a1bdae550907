/*
 * Steers the flow itself: ending it, delaying it, joining branches and picking one. `End`,
 * `OutputAny` and a completed `InputAll` finish within `Execute`, while `Delay` finishes from a
 * task that may outlast the run that started it.
 */
#include "framework/flowcharts/nodes/control_nodes.h"

#include "engine/async/main_loop.h"
#include "framework/core/collections/random_helper.h"
#include "framework/flowcharts/runtime/graph_processor.h"

namespace Flowcharts {

KAVEL_NODE(End, "Flowchart/")
KAVEL_NODE(Delay, "Flowchart/")
KAVEL_NODE(InputAll, "Flowchart/")
KAVEL_NODE(OutputAny, "Flowchart/")

void End::Execute() {
    Node::Execute();
    Finish();
}

void End::Finish() {
    // Holds the graph until this method returns, as it is still used after the base has finished.
    const auto keepAlive = KeepGraphAlive();
    Node::Finish();
    if (Graph() != nullptr && Graph()->Processor()) Graph()->Processor()->Stop();
}

void Delay::Reset() {
    // Makes any wait under way stale: a task started as 1 finds 2 when it wakes, and does nothing.
    ++wait_;
    Node::Reset();
}

void Delay::Stop() {
    ++wait_;
    Node::Stop();
}

void Delay::Execute() {
    const std::uint64_t wait = ++wait_;
    Node::Execute();
    FinishLater(wait).Forget();
}

Engine::Task<> Delay::FinishLater(std::uint64_t wait) {
    // The node may be destroyed during the wait, so this is checked before any member is read.
    const Engine::Ref self{this};
    const int milliseconds = Engine::ToInt(delayTime * 1000);
    co_await Engine::Delay(milliseconds / 1000.0, Engine::Clock::Real);
    if (self && wait == wait_) Finish();
}

void InputAll::Execute() {
    for (const GraphNode* input : InputNodes()) {
        // One unfinished input leaves the join open until a later `Execute` asks again. With no
        // inputs it finishes at once.
        if (const auto* node = dynamic_cast<const Node*>(input); node != nullptr && !node->CheckFinish()) return;
    }
    Finish();
}

std::vector<Node*> OutputAny::GetOutputExecutedNodes() {
    // Draws anew on each call, so two calls may name different successors.
    return Utils::RandomHelper::RandomList(Node::GetOutputExecutedNodes(), 1, true);
}

void OutputAny::Execute() {
    Node::Execute();
    Finish();
}

}  // namespace Flowcharts

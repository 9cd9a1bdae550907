/*
 * Finishes as soon as its adapter returns, so the successors are queued at once.
 */
#include "framework/flowcharts/runtime/start.h"

namespace Flowcharts {

KAVEL_NODE(Start, "Flowchart/")

void Start::Execute() {
    Node::Execute();
    Finish();
}

}  // namespace Flowcharts

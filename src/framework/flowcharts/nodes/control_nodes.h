#pragma once

#include "engine/async/task.h"
#include "framework/flowcharts/runtime/node.h"

namespace Flowcharts {

/// Stops the processor.
class End : public Node {
public:
    void Execute() override;
    void Finish() override;
};

/// Finishes after a time that the time scale does not touch, unless it is stopped or reset first.
class Delay : public Node {
public:
    float delayTime = 0.5F;

    KAVEL_FIELDS(Delay, delayTime)

    void Reset() override;
    void Stop() override;
    void Execute() override;

private:
    Engine::Task<> FinishLater(std::uint64_t wait);

    std::uint64_t wait_ = 0;  ///< Names the one wait that may still finish the node.
};

/// A join: finishes once every node that leads to it has finished or was stopped.
class InputAll : public Node {
public:
    void Execute() override;
};

/// Goes on with one of its successors, picked at random.
class OutputAny : public Node {
public:
    std::vector<Node*> GetOutputExecutedNodes() override;
    void Execute() override;
};

}  // namespace Flowcharts

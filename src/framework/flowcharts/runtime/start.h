#pragma once

#include "framework/flowcharts/runtime/node.h"

namespace Flowcharts {

/// Where a run begins.
class Start : public Node {
public:
    void Execute() override;
};

}  // namespace Flowcharts

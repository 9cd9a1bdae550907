/*
 * Works out conditions and leaves the choice of port to `GetOutputExecutedNodes`. `IfConditional`
 * and `Comparison` read their inputs when they execute and finish at once, while `BranchNode` only
 * adds the two ports and leaves the finishing to an adapter. The port names given here must match
 * the strings passed to `NodesOn` and `ReadInput`.
 */
#include "framework/flowcharts/nodes/branch_nodes.h"

#include <cmath>
#include <limits>

namespace Flowcharts {
namespace {

bool Compare(ComparisonFunction function, float a, float b) {
    constexpr float kSmallest = std::numeric_limits<float>::denorm_min();
    switch (function) {
        case ComparisonFunction::Less:
            return a < b;
        case ComparisonFunction::Equal:
            // No positive float is below the smallest one, so only a difference of exactly 0
            // counts as equal.
            return std::abs(a - b) < kSmallest;
        case ComparisonFunction::LessEqual:
            return a <= b;
        case ComparisonFunction::Greater:
            return a > b;
        case ComparisonFunction::NotEqual:
            return std::abs(a - b) > kSmallest;
        case ComparisonFunction::GreaterEqual:
            return a >= b;
        default:
            // `Always` gives true here, `Never` and `Disabled` false.
            return function == ComparisonFunction::Always;
    }
}

}  // namespace

KAVEL_NODE(IfConditional, "Flowchart/If")
KAVEL_NODE(Comparison, "Flowchart/")
KAVEL_NODE(WaitBattleEnd, "Flowchart/")

IfConditional::IfConditional() {
    AddInput("condition", "Condition");
    AddOutput("true", "True");
    AddOutput("false", "False");
}

std::string_view IfConditional::FieldLabel(std::string_view field) const {
    return field == "compareOperator" ? " Compare Function" : Node::FieldLabel(field);
}

void IfConditional::Execute() {
    // Comes before `Finish`, since the port to follow is chosen by `condition`.
    ReadInput("condition", condition);
    Finish();
}

Comparison::Comparison() {
    AddInput("inA", "In A");
    AddInput("inB", "In B");
    AddOutput("compared", "Out");
}

void Comparison::Execute() {
    Node::Execute();
    ReadInput("inA", inA);
    ReadInput("inB", inB);
    // Replaces what the port gave, so with a constant of 5 and a port value of 3, `inA` ends as 5.
    if (useConstA) inA = floatAValue;
    if (useConstB) inB = floatBValue;
    compared = Compare(compareFunction, inA, inB);
    Finish();
}

BranchNode::BranchNode() {
    AddOutput("true", "True");
    AddOutput("false", "False");
}

}  // namespace Flowcharts

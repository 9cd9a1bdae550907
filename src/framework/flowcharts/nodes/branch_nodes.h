#pragma once

#include "framework/flowcharts/runtime/node.h"

namespace Flowcharts {

enum class ComparisonFunction { Disabled, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
KAVEL_ENUM(ComparisonFunction, Disabled, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always)

/// Follows "true" or "false" by the value on its "condition" port, or by the stored one when nothing is connected.
class IfConditional : public Node {
public:
    bool condition = false;
    ExecuteLink true_;
    ExecuteLink false_;
    ComparisonFunction compareOperator = ComparisonFunction::Disabled;  ///< Stored, and not used.

    KAVEL_FIELDS(IfConditional, condition, true_, false_, compareOperator)

    IfConditional();

    std::string DisplayName() const override { return "If"; }
    std::string_view FieldLabel(std::string_view field) const override;
    std::vector<Node*> GetOutputExecutedNodes() override { return NodesOn(condition ? "true" : "false"); }
    void Execute() override;
};

/// Compares two numbers when it executes, and offers the outcome on its "compared" port.
class Comparison : public Node {
public:
    float inA = 0;
    float inB = 0;
    bool compared = false;
    ComparisonFunction compareFunction = ComparisonFunction::Equal;
    bool useConstA = false;
    float floatAValue = 0;
    bool useConstB = false;
    float floatBValue = 0;

    KAVEL_FIELDS(Comparison, inA, inB, compared, compareFunction, useConstA, floatAValue, useConstB, floatBValue)

    Comparison();

    std::any GetValue(const Engine::NodePort&) const override { return compared; }
    void Execute() override;
};

/// A node with the outputs "true" and "false", whose adapter sets a condition before it finishes the node.
class BranchNode : public Node {
public:
    ExecuteLink true_;
    ExecuteLink false_;

    KAVEL_FIELDS(BranchNode, true_, false_)

protected:
    BranchNode();

    std::vector<Node*> Branch(bool condition) const { return NodesOn(condition ? "true" : "false"); }
};

class WaitBattleEnd : public BranchNode {
public:
    std::string eventType = "E_BATTLE_RESULT";
    std::string battleType = "MainLine";
    std::string parm;
    int condition = -1;  ///< Below 0 follows "executes", 1 "true", and any other "false".

    KAVEL_FIELDS(WaitBattleEnd, eventType, battleType, parm, condition)

    std::vector<Node*> GetOutputExecutedNodes() override {
        return condition < 0 ? Node::GetOutputExecutedNodes() : Branch(condition == 1);
    }
};

}  // namespace Flowcharts

/*
 * Declares nodes that ask the game something and branch on the answer. Each concrete class holds
 * the settings of its question and a `condition` for the answer, and its `GetOutputExecutedNodes`
 * looks at that `condition` alone. Those built straight on `Check` keep a bool and pass it to
 * `Branch`; those built on `SkippableCheck` keep an int and pass it to `Route`. The answer must
 * therefore be written before the successors are asked for.
 */
#pragma once

#include "framework/flowcharts/nodes/branch_nodes.h"

namespace Flowcharts::Checker {

/// A question to the running game. The adapter sets `condition` and finishes the node.
class Check : public BranchNode {
public:
    bool CanRunInEditorMode() const override { return false; }

protected:
    Check() = default;
};

/// A check with a third way out: 0 follows "false", 1 "skip", and any other condition "true".
class SkippableCheck : public Check {
public:
    ExecuteLink skip;

    KAVEL_FIELDS(SkippableCheck, skip)

protected:
    // The base constructor has already added "true" and "false", so "skip" comes third.
    SkippableCheck() { AddOutput("skip", "Skip"); }

    // An adapter must not write 1 for a plain yes: 1 takes "skip" here, though it means "true" in
    // `WaitBattleEnd`. Both 2 and -1 follow "true".
    std::vector<Node*> Route(int condition) const { return condition == 1 ? NodesOn("skip") : Branch(condition != 0); }
};

class BattleResult : public Check {
public:
    bool markReward = false;
    bool heroReward = false;
    bool levelReward = false;
    bool functionReward = false;
    // Until an answer is written, the node follows "false".
    bool condition = false;

    KAVEL_FIELDS(BattleResult, markReward, heroReward, levelReward, functionReward, condition)

    std::vector<Node*> GetOutputExecutedNodes() override { return Branch(condition); }
};

class GhoulRoad : public Check {
public:
    int stage = 0;
    bool canRewardSoul = false;
    bool canRewardStage = false;
    bool canRewardTask = false;
    bool condition = false;

    KAVEL_FIELDS(GhoulRoad, stage, canRewardSoul, canRewardStage, canRewardTask, condition)

    std::vector<Node*> GetOutputExecutedNodes() override { return Branch(condition); }
};

class HeroLevel : public Check {
public:
    int heroType = 0;
    // Not compared with anything here; the outcome is in `condition`.
    int heroLevel = 0;
    bool condition = false;

    KAVEL_FIELDS(HeroLevel, heroType, heroLevel, condition)

    std::vector<Node*> GetOutputExecutedNodes() override { return Branch(condition); }
};

class UICheck : public Check {
public:
    std::string uiType;
    std::string uiGroup;
    bool isTop = false;
    bool condition = false;

    KAVEL_FIELDS(UICheck, uiType, uiGroup, isTop, condition)

    std::vector<Node*> GetOutputExecutedNodes() override { return Branch(condition); }
};

class CheckFormation : public SkippableCheck {
public:
    std::string battleType;
    int index = 0;
    bool isLineup = false;
    // An int, unlike in the plain checks, as a bool could not tell "skip" from "true".
    int condition = 0;

    KAVEL_FIELDS(CheckFormation, battleType, index, isLineup, condition)

    std::vector<Node*> GetOutputExecutedNodes() override { return Route(condition); }
};

class GeneralCheck : public SkippableCheck {
public:
    std::string type;
    std::string parm;
    int condition = 0;

    KAVEL_FIELDS(GeneralCheck, type, parm, condition)

    std::vector<Node*> GetOutputExecutedNodes() override { return Route(condition); }
};

}  // namespace Flowcharts::Checker

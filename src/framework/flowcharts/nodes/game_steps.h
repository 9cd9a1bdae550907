/*
 * Declares nodes that carry data and override nothing, so executing, finishing and choosing
 * successors are all inherited. The settings are plain public members with defaults, and an
 * adapter reads them from outside. `GuideDirty`, `GuideFormation` and `GuideTrigger` derive from
 * `InGameNode`, the others directly from `Node`.
 */
#pragma once

#include "framework/flowcharts/runtime/node.h"

// The steps that act on the game. Each is only its settings: an adapter gives them their meaning.
namespace Flowcharts {

// Has no settings, so its type alone tells the adapter what to do.
class FinishBranch : public Node {};

class FireEvent : public Node {
public:
    std::string eventType;
    std::string param;

    // Names each field declared above; a new setting has to be added in both places.
    KAVEL_FIELDS(FireEvent, eventType, param)
};

class GodFighting : public Node {};

class GuideDirty : public InGameNode {
public:
    std::string type;
    std::string parm;

    KAVEL_FIELDS(GuideDirty, type, parm)
};

class GuideFormation : public InGameNode {
public:
    std::string uiType;
    std::string uiGroup;
    std::string guideTarget1;
    std::string guideTarget2;
    std::string param;
    int type = 0;

    KAVEL_FIELDS(GuideFormation, uiType, uiGroup, guideTarget1, guideTarget2, param, type)
};

class GuideTrigger : public InGameNode {
public:
    std::string eStyle;
    std::string uiType;
    std::string parm;

    KAVEL_FIELDS(GuideTrigger, eStyle, uiType, parm)
};

class Jump : public Node {
public:
    int jumpIdx = 0;
    // The one flag here that starts as true, so a node left at its defaults has it set.
    bool closeGroup = true;
    std::string param;

    KAVEL_FIELDS(Jump, jumpIdx, closeGroup, param)
};

class OpenFormationPanel : public Node {
public:
    std::string battleType;
    int smallType = 0;
    std::string param;

    KAVEL_FIELDS(OpenFormationPanel, battleType, smallType, param)
};

class Sound : public Node {
public:
    std::string file;
    int type = 0;
    std::string param;

    KAVEL_FIELDS(Sound, file, type, param)
};

class StopFighting : public Node {
public:
    // Independent of `isJump`: nothing here rules out a combination of the two.
    bool isStop = false;
    bool isJump = false;
    std::string param;

    KAVEL_FIELDS(StopFighting, isStop, isJump, param)
};

class WaitEvent : public Node {
public:
    std::string eventType;
    std::string param;

    KAVEL_FIELDS(WaitEvent, eventType, param)
};

}  // namespace Flowcharts

/*
 * Registers the steps that act on the game, all under "Flowchart/"; they have no code of their
 * own, as their classes only hold settings.
 */
#include "framework/flowcharts/nodes/game_steps.h"

namespace Flowcharts {

KAVEL_NODE(FinishBranch, "Flowchart/")
KAVEL_NODE(FireEvent, "Flowchart/")
KAVEL_NODE(GodFighting, "Flowchart/")
KAVEL_NODE(GuideDirty, "Flowchart/")
KAVEL_NODE(GuideFormation, "Flowchart/")
KAVEL_NODE(GuideTrigger, "Flowchart/")
KAVEL_NODE(Jump, "Flowchart/")
KAVEL_NODE(OpenFormationPanel, "Flowchart/")
KAVEL_NODE(Sound, "Flowchart/")
KAVEL_NODE(StopFighting, "Flowchart/")
KAVEL_NODE(WaitEvent, "Flowchart/")

}  // namespace Flowcharts

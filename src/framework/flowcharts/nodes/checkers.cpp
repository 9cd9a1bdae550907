/*
 * Registers the concrete checks; `Check` and `SkippableCheck` are left out, as their protected
 * constructors make them bases only.
 */
#include "framework/flowcharts/nodes/checkers.h"

namespace Flowcharts::Checker {

KAVEL_NODE(BattleResult, "Flowchart/Checker/")
KAVEL_NODE(GhoulRoad, "Flowchart/Checker/")
KAVEL_NODE(HeroLevel, "Flowchart/Checker/")
KAVEL_NODE(UICheck, "Flowchart/Checker/")
KAVEL_NODE(CheckFormation, "Flowchart/Checker/")
KAVEL_NODE(GeneralCheck, "Flowchart/Checker/")

}  // namespace Flowcharts::Checker

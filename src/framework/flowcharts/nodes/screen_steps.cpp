/*
 * Puts each screen step class under the path "Flowchart/", which `Start` uses too. No step has
 * code of its own beyond its declaration.
 */
#include "framework/flowcharts/nodes/screen_steps.h"

namespace Flowcharts {

KAVEL_NODE(Active, "Flowchart/")
KAVEL_NODE(BlackMask, "Flowchart/")
KAVEL_NODE(CloseUI, "Flowchart/")
KAVEL_NODE(CreateImage, "Flowchart/")
KAVEL_NODE(CreateContentObject, "Flowchart/")
KAVEL_NODE(CreateSpine, "Flowchart/")
KAVEL_NODE(MoveUI, "Flowchart/")
KAVEL_NODE(OpenUI, "Flowchart/")
KAVEL_NODE(PlayAnimation, "Flowchart/")
KAVEL_NODE(PreloadImage, "Flowchart/")
KAVEL_NODE(RoamMainCity, "Flowchart/")
KAVEL_NODE(Shake, "Flowchart/")
KAVEL_NODE(SwallowTouch, "Flowchart/")

}  // namespace Flowcharts

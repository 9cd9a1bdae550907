/*
 * Registers `GuideUI`, whose code is all in its header.
 */
#include "framework/flowcharts/nodes/guide_ui.h"

namespace Flowcharts {

KAVEL_NODE(GuideUI, "Flowchart/")

}  // namespace Flowcharts

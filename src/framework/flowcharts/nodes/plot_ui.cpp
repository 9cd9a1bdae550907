/*
 * Chooses where a line of dialogue leads and lists the animations of its background skeleton.
 */
#include "framework/flowcharts/nodes/plot_ui.h"

#include "engine/animation/skeleton/skeleton_graphic.h"

using namespace Engine;

namespace Flowcharts {

KAVEL_NODE(PlotUI, "Flowchart/")

PlotUI::PlotUI() {
    AddOutput("select", "Out");
    // The label means "Skip"; the port name must match the one in `GetOutputExecutedNodes`.
    AddOutput("ExecutesForOver", "跳过");
}

std::vector<Node*> PlotUI::GetOutputExecutedNodes() {
    return overFlag == 1 ? DistinctNodesOn("ExecutesForOver") : Node::GetOutputExecutedNodes();
}

std::string PlotUI::GetActionName() {
    // Drops the names of an earlier skeleton, which would otherwise stay in front of the new ones.
    ActionNameList.clear();
    const Ref<SkeletonGraphic> graphic =
        backGroundSpine ? backGroundSpine->Root()->GetComponent<SkeletonGraphic>() : nullptr;
    // A missing template, component or skeleton data leaves the list empty, and the result is then
    // "".
    if (graphic && graphic->skeleton.data) {
        for (const SkeletonClip& clip : graphic->skeleton.data->animations) ActionNameList.push_back(clip.name);
    }
    return ActionNameList.empty() ? "" : ActionNameList.front();
}

}  // namespace Flowcharts

#include "framework/flowcharts/nodes/plot_ui.h"

#include "engine/animation/skeleton/skeleton_setup.h"

using namespace Engine;

namespace Flowcharts {
namespace {

/// Of the first component that shows a skeleton; null when there is none.
const SkeletonData* SkeletonOn(const SceneObject& object) {
    for (const Ref<Component>& held : object.GetComponents<Component>()) {
        Component& component = *held;
        for (const FieldInfo& field : Types::Of(typeid(component)).fields) {
            if (const auto* setup = field.In<SkeletonSetup>(component)) return setup->data.get();
        }
    }
    return nullptr;
}

}  // namespace

KAVEL_NODE(PlotUI, "Flowchart/")

PlotUI::PlotUI() {
    AddOutput("select", "Out");
    AddOutput("ExecutesForOver", "跳过");
}

std::vector<Node*> PlotUI::GetOutputExecutedNodes() {
    return overFlag == 1 ? DistinctNodesOn("ExecutesForOver") : Node::GetOutputExecutedNodes();
}

std::string PlotUI::GetActionName() {
    ActionNameList.clear();
    if (const SkeletonData* skeleton = backGroundSpine ? SkeletonOn(*backGroundSpine->Root()) : nullptr) {
        for (const SkeletonClip& clip : skeleton->animations) ActionNameList.push_back(clip.name);
    }
    return ActionNameList.empty() ? "" : ActionNameList.front();
}

}  // namespace Flowcharts

#include "framework/effects/sorting/ui_auto_sort_order.h"

#include <algorithm>

#include "engine/base/scope_exit.h"
#include "engine/graphics/renderer.h"
#include "framework/core/logs/log.h"
#include "framework/core/utils/utility.h"
#include "framework/effects/sorting/observable_sorting_order_trigger.h"

using namespace Engine;
using namespace Framework;

namespace {

std::string DottedPath(const Transform& node) {
    return node.Parent() ? DottedPath(*node.Parent()) + "." + node.Name() : node.Name();
}

void SortCanvas(SceneObject& node, int order) {
    Canvas& canvas = SortingOrders::Override(node, order);
    canvas.SetSortingLayer(SortingLayer(UIAutoSortOrder::Default));
    canvas.SetExtraChannels(VertexChannel::kUv1 | VertexChannel::kUv2 | VertexChannel::kUv3);
}

void Apply(SceneObject& node, int order) {
    if (const auto trigger = node.GetComponent<ObservableSortingOrderTrigger>()) {
        trigger->SetSortingOrder(order);
    } else if (const auto renderer = node.GetComponent<Renderer>()) {
        renderer->SetSortingOrder(order);
        renderer->SetSortingLayerName(UIAutoSortOrder::Default);
    } else if (const auto canvas = node.GetComponent<Canvas>(); canvas && canvas->SortingOrder() != order) {
        SortCanvas(node, order);
    }
}

}  // namespace

KAVEL_REGISTER(UIAutoSortOrder)

void UIAutoSortOrder::OnCreate() {
    try {
        if (SceneObjectLists.empty()) RegisterEntry(Owner());
        for (const Ref<SceneObject>& entry : SceneObjectLists) RegisterEntry(entry);
    } catch (const std::exception& error) {
        Log::System().E("{0}: {1}", Name(), error.what());
    }
}

void UIAutoSortOrder::RegisterEntry(Ref<SceneObject> entry) {
    if (!entry) {
        Log::System().W("{0}节点树列表中包含空对像,请在编辑器中移除", DottedPath(GetTransform()));
    } else if (AutoFindChild) {
        for (const auto& renderer : entry->GetComponentsInChildren<Renderer>()) Register(renderer->Owner());
    } else {
        Register(*entry);
    }
}

void UIAutoSortOrder::Register(SceneObject& node) {
    if (std::ranges::any_of(adjustObjects, [&](const auto& known) { return known.first == &node; })) {
        Log::System().W("重复指定了 {0} 在 {1}, 请移除多余的对像", node.Name(), Name());
    } else if (const auto renderer = node.GetComponent<Renderer>()) {
        adjustObjects.emplace_back(node, renderer->SortingOrder());
    } else {
        if (!node.GetRectTransform()) {
            throw InvalidOperationError(Format("'{0}' has no renderer, and no rectangle for a canvas", node.Name()));
        }
        if (!node.GetComponent<Engine::Canvas>()) SortCanvas(node, 0);
        adjustObjects.emplace_back(node, node.GetComponent<Engine::Canvas>()->SortingOrder());
    }
}

void UIAutoSortOrder::OnEnable() {
    if (hasStart) Subscribe();
}

void UIAutoSortOrder::Start() {
    hasStart = true;
    Subscribe();
}

void UIAutoSortOrder::Subscribe() {
    if (triggerDisposable.IsActive()) return;
    const Ref<Engine::Canvas> canvas = Canvas ? Canvas : SortingOrders::CanvasAbove(Owner());
    if (!canvas) return Log::System().E("节点树中未找到包含Canvas组件的父节点 {0}", DottedPath(GetTransform()));
    if (std::exchange(parentCanvas, canvas) == canvas) return;

    const auto trigger = SceneObjectExtension::GetOrAddComponent<ObservableSortingOrderTrigger>(canvas->Owner());
    ApplyAll(trigger->SortingOrder());
    triggerDisposable =
        trigger->OnSortingOrderChangedAsObservable().Subscribe(*this, [this](int order) { ApplyAll(order); });
}

void UIAutoSortOrder::ApplyAll(int parentOrder) {
    // Content may have a node follow itself, and the cascade would never end.
    if (std::exchange(applying_, true)) return;
    const ScopeExit done([this] { applying_ = false; });
    for (const auto& [node, ownOrder] : adjustObjects) {
        if (node) Apply(*node, SortingOrders::Sum(parentOrder, UiSortOrderOffset, ownOrder));
    }
}

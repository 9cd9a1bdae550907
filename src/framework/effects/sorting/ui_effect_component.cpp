#include "framework/effects/sorting/ui_effect_component.h"

#include <algorithm>

#include "engine/graphics/renderer.h"
#include "framework/effects/sorting/sorting_orders.h"

using namespace Engine;
using namespace Framework;

KAVEL_REGISTER(UIEffectComponent)

void UIEffectComponent::OnCreate() {
    particleList = Owner().GetComponentsInChildren<ParticleSystem>();
    if (!delayStatus) return;
    for (const auto& system : particleList) system->startDelay += delay;
}

void UIEffectComponent::Start() {
    parentCanvas = SortingOrders::CanvasAbove(Owner());
    SetCurrSortOrder();
}

void UIEffectComponent::SetCurrSortOrder() {
    for (const auto& system : particleList) {
        const Ref<Renderer> renderer = system ? system->GetComponent<Renderer>() : nullptr;
        if (!renderer) continue;
        renderer->SetSortingLayerName(SortingOrders::kDefaultLayer);
        if (!parentCanvas) continue;
        const int own = isUseNormal ? renderer->SortingOrder() : offset;
        renderer->SetSortingOrder(SortingOrders::Sum(parentCanvas->SortingOrder(), own));
    }
}

void UIEffectComponent::MoveOrder(int step) {
    offset = SortingOrders::Sum(offset, step);
    SetCurrSortOrder();
}

bool UIEffectComponent::isPauseing() const {
    return std::ranges::any_of(particleList, [](const auto& system) { return system && system->IsPaused(); });
}

bool UIEffectComponent::isPlaying() const {
    return std::ranges::any_of(particleList, [](const auto& system) { return system && system->IsPlaying(); });
}

void UIEffectComponent::ForEachSystem(void (ParticleSystem::*action)(bool)) {
    for (const auto& system : particleList) {
        if (system) (*system.*action)(true);
    }
}

/*
 * Applies each button's action to every particle system in a list gathered at the start. All
 * actions fetch the list through `Systems`, which first drops the destroyed ones, so they can call
 * its entries without a test.
 */
#include "panels/preview/test_prictle.h"

#include "engine/graphics/renderer.h"
#include "engine/ui/gui/gui.h"
#include "framework/core/logs/log.h"

using namespace Engine;

KAVEL_REGISTER(testPrictle)

const std::vector<Ref<ParticleSystem>>& testPrictle::Systems() {
    std::erase_if(list_, [](const auto& system) { return !system; });
    return list_;
}

void testPrictle::pause() {
    for (const auto& system : Systems()) system->Pause(true);
}

void testPrictle::play1() {
    for (const auto& system : Systems()) system->Pause(false);
}

void testPrictle::play2() {
    for (const auto& system : Systems()) system->Play(true);
}

void testPrictle::changeLayer() {
    constexpr int kOrderStep = 1000;
    for (const auto& system : Systems()) {
        const Ref<Renderer> renderer = system->GetComponent<Renderer>();
        if (!renderer) continue;
        Framework::Log::System().D("mesh    " + renderer->Name());
        // Added as a double, because an int sum could overflow for an order near the limit. Two
        // calls take 5 to 1005 and then 2005.
        renderer->SetSortingOrder(ToInt(static_cast<double>(renderer->SortingOrder()) + kOrderStep));
        renderer->SetSortingLayerName("BT_MASK_LAYER");
    }
}

void testPrictle::OnGui() {
    if (Gui::Button({0, 0, 100, 100}, "暂停")) pause();
    // The play button uses `play2`; `play1` has no button.
    if (Gui::Button({0, 100, 100, 100}, "播放")) play2();
    if (Gui::Button({0, 200, 100, 100}, "更改层级")) changeLayer();
}

/*
 * Plays an effect at each new press and recycles it by age. `Update` first moves expired effects
 * from the active list to the pool, so a press in the same frame can already reuse them. `Play`
 * takes one from the pool, or a new copy when the pool is empty, and writes the start time into
 * its name, where `RecycleExpired` reads it back.
 */
#include "framework/effects/input/screen_tap_effect.h"

#include "engine/base/application.h"
#include "engine/base/text.h"
#include "engine/scene/input.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas/rect_mapping.h"
#include "framework/core/logs/log.h"

using namespace Engine;

namespace utils {

KAVEL_REGISTER(ScreenTapEffect)

void ScreenTapEffect::Start() {
    if (fxContentObject) return fxContentObject->SetActive(false);
    Framework::Log::System().E("没有找到屏幕特效");
    // Stops `Update`, which would otherwise have nothing to copy.
    SetEnabled(false);
}

void ScreenTapEffect::Update() {
    RecycleExpired();
    if (Application::Host().IsMobile()) {
        for (const Touch& touch : Input::Touches()) {
            if (touch.phase == TouchPhase::Began) Play(touch.position);
        }
    } else if (Input::WasMousePressed()) {
        Play(Input::MousePosition());
    }
}

void ScreenTapEffect::RecycleExpired() {
    std::erase_if(activatedFXList, [](const Ref<SceneObject>& effect) { return !effect; });
    // Runs backwards, so that erasing an entry does not shift those still to be visited.
    for (auto i = std::ssize(activatedFXList) - 1; i >= 0; --i) {
        const Ref<SceneObject> effect = activatedFXList[i];
        // With a life time of 1, an effect named 12 is kept at 13.0 and recycled at 13.1. A name
        // that is no number counts as time 0.
        if (!effect || Time::Now() - ParseNumber<double>(effect->Name()).value_or(0) <= fxLifeTime) continue;
        activatedFXList.erase(activatedFXList.begin() + i);
        pool.push_back(effect);
        effect->SetActive(false);
    }
}

Ref<SceneObject> ScreenTapEffect::Take() {
    std::erase_if(pool, [](const Ref<SceneObject>& effect) { return !effect; });
    if (pool.empty()) return Instantiate(fxContentObject, fxContainer);
    const Ref<SceneObject> effect = pool.front();
    pool.pop_front();
    return effect;
}

void ScreenTapEffect::Play(Vector2 screenPoint) {
    const std::optional<Vector2> point = ScreenToLocalPoint(*fxContainer, screenPoint, fxRenderCamera);
    if (!point) return;
    const Ref<SceneObject> effect = activatedFXList.emplace_back(Take());
    effect->SetName(ToText(Time::Now()));
    effect->GetTransform().SetParent(fxContainer, false);
    // Placed before it is activated, so a reused effect does not show at its old spot.
    effect->GetTransform().SetLocalPosition(Vector3(*point, 0));
    effect->SetActive(true);
}

}  // namespace utils

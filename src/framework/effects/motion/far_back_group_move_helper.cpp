/*
 * Turns an actor's position along a map into the local x of a background. `SetStart` needs both
 * `map` and `actor`, and places the background in proportion to the actor's x. After that `Update`
 * works out a smaller, clamped shift, but only when the actor has moved.
 */
#include "framework/effects/motion/far_back_group_move_helper.h"

#include "engine/base/application.h"
#include "engine/graphics/sprite_renderer.h"

using namespace Engine;

namespace {

constexpr float kPixelsPerUnit = 100;
constexpr float kParallax = 0.3f;

float TextureWidth(const SceneObject& object) {
    const Ref<SpriteRenderer> renderer = object.GetComponent<SpriteRenderer>();
    const auto sprite = renderer ? renderer->GetSprite() : nullptr;
    return sprite && sprite->texture ? sprite->texture->Size().x / kPixelsPerUnit : 0;
}

}  // namespace

KAVEL_REGISTER(FarBackGroupMoveHelper)

void FarBackGroupMoveHelper::SetStart() {
    mapX = TextureWidth(*map);
    farMapX = TextureWidth(Owner()) * GetTransform().LocalScale().x;
    nowVect = actor->GetTransform().Position();
    if (mapX != 0) MoveTo(nowVect.x * (1 - farMapX / mapX));
}

void FarBackGroupMoveHelper::Update() {
    if (!map || !actor || NearlyEqual(actor->GetTransform().Position(), nowVect)) return;
    nowVect = actor->GetTransform().Position();
    if (halfScreen_ == 0) halfScreen_ = static_cast<float>(Application::Host().screenSize.x) * 0.5f / kPixelsPerUnit;
    const float walk = mapX - 2 * halfScreen_;
    // Half a screen at either end of the map causes no shift. With a map of 40, a background of 20
    // and a half screen of 5, an actor at 20 is halfway along a walk of 30: 20 * 0.3 * 0.5 = 3.
    if (mapX != 0 && walk != 0) MoveTo((mapX - farMapX) * kParallax * Clamp01((nowVect.x - halfScreen_) / walk));
}

void FarBackGroupMoveHelper::MoveTo(float x) {
    Vector3 position = GetTransform().LocalPosition();
    position.x = x;
    GetTransform().SetLocalPosition(position);
}

/*
 * `StartFollow` records the target, the offset and the present z, which `Update` combines into a
 * position each frame.
 */
#include "framework/effects/motion/ui_follow.h"

using namespace Engine;

KAVEL_REGISTER(UIFollow)

void UIFollow::StartFollow(Ref<SceneObject> target, Vector2 offset) {
    if (!target) return;
    _target = target->GetTransform();
    _offset = offset;
    depth_ = GetTransform().Position().z;
}

void UIFollow::Update() {
    if (_target) GetTransform().SetPosition(Vector3(Vector2(_target->Position()) + _offset, depth_));
}

/*
 * Tweens the object to a multiple of its first scale on a press and back on a release. Both
 * targets derive from the stored origin, so repeated presses do not add up: from 1, with a factor
 * of 1.1, each press aims at 1.1.
 */
#include "framework/effects/input/ui_button_scale_helper.h"

#include "framework/core/tweeners/tween_manager.h"

using namespace Engine;

KAVEL_REGISTER(UIButtonScaleHelper)

const Vector3& UIButtonScaleHelper::Origin() {
    if (!_originVector) _originVector = GetTransform().LocalScale();
    return *_originVector;
}

void UIButtonScaleHelper::OnPointerDown(PointerEvent&) {
    if (showPointDown) ScaleTo(Origin() * targetScale);
}

void UIButtonScaleHelper::ScaleTo(const Vector3& target) {
    if (_valueTween) _valueTween->Kill();
    if (!Owner().ActiveInHierarchy()) return;
    const Ref<Transform> transform = GetTransform();
    const auto finish = [transform, target] { transform->SetLocalScale(target); };
    _valueTween = Kavel::TweenManager::Instance().ChangeScale(transform, transform->LocalScale(), target, duration);
    // Without a tween the target is set at once.
    _valueTween ? _valueTween->SetOverCallBack(finish).Open() : finish();
}

void UIButtonScaleHelper::OnDisable() {
    // Killed first, so that the tween cannot overwrite the restored scale.
    if (_valueTween) _valueTween->Kill();
    if (_originVector) GetTransform().SetLocalScale(*_originVector);
}

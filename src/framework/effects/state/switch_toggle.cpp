#include "framework/effects/state/switch_toggle.h"

using namespace Engine;

KAVEL_REGISTER(SwitchToggle)

void SwitchToggle::OnChangeToggle(bool state) {
    CurrentState = state;
    IsDirty = true;
}

void SwitchToggle::LateUpdate() {
    if (!IsDirty) return;
    t += Time::Delta();
    IsDirty = t < AnimDuring;
    const float progress = IsDirty ? t / AnimDuring : 1;
    const float openness = CurrentState ? progress : 1 - progress;
    if (Thumb) Thumb->SetAnchoredPosition(Lerp(ThumbClosePos, ThumbOpenPos, openness));
    if (FillImg) FillImg->SetFillAmount(openness);
    if (IsDirty) return;
    t = 0;
    if (SwitchSpriteImg) SwitchSpriteImg->SetSprite(CurrentState ? SelectedSprite : NormalSprite);
}

#include "framework/effects/state/toggle_visuals.h"

using namespace Engine;

namespace {

void Follow(Ref<Toggle> toggle, const Component& listener, bool showNow, const Event<bool>::Handler& show) {
    if (!toggle) return;
    toggle->onValueChanged.Subscribe(listener, show);
    if (showNow) show(toggle->IsOn());
}

}  // namespace

KAVEL_REGISTER(ImgStatusHelper)
KAVEL_REGISTER(TextStatusColorHelper)
KAVEL_REGISTER(ToggleSpriteSetter)

void ImgStatusHelper::Start() {
    if (!target) target = GetComponent<Image>();
    Follow(toggle, *this, true, [this](bool on) {
        if (target) target->SetSprite(on ? SelectImg : NormalImg);
    });
}

void TextStatusColorHelper::Start() {
    if (!target) target = GetComponent<Text>();
    Follow(toggle, *this, true, [this](bool on) {
        if (!target) return;
        target->SetColor(on ? SelectColor : NormalColor);
        target->SetFontSize(on ? SelectSize : NormalSize);
    });
}

void ToggleSpriteSetter::OnCreate() {
    Follow(GetComponent<Toggle>(), *this, IsAwakeSetting, [this](bool on) {
        if (image) image->SetSprite(on ? SelectedSprite : UnselectedSprite);
    });
}

/*
 * Drives the effects scene from its controls. Start ties the toggle to its visuals, while Update
 * reads the toggle and the joystick afresh each frame, so the glitch and the star need no events.
 */
#include "framework/effects/input/joystick.h"
#include "framework/effects/materials/qie_bian_material.h"
#include "framework/effects/sorting/list_item_mask_helper.h"
#include "framework/effects/state/switch_toggle.h"
#include "framework/effects/state/toggle_visuals.h"

using namespace Engine;

namespace Sample {

/// Wires up the effects scene: the switch turns the glitch on and off, and the joystick flies a star.
class EffectsScene : public Component {
public:
    Ref<Toggle> glitchSwitch;
    Ref<QieBianMaterial> glitch;
    Ref<ListItemMaskHelper> listClip;
    Ref<Joystick> joystick;
    Ref<RectTransform> flier;

    KAVEL_FIELDS(EffectsScene, glitchSwitch, glitch, listClip, joystick, flier)

private:
    static constexpr float kFlierSpeed = 300;
    static constexpr Vector2 kFlierReach{300, 90};

    void Start() override {
        const auto show = [this](bool on) { glitchSwitch->GetComponent<SwitchToggle>()->OnChangeToggle(on); };
        glitchSwitch->onValueChanged.Subscribe(*this, show);
        // Called once by hand, so that the visuals match the toggle before its first change.
        show(glitchSwitch->IsOn());
    }

    void Update() override {
        listClip->DoMask();  // The window may have been resized.
        glitch->_NoiseStrength = glitchSwitch->IsOn() ? 0.06f : 0;
        // The seed grows by 12 a second and wraps at 100, so it starts over about every 8.3
        // seconds.
        glitch->_NoiseSeed = Repeat(static_cast<float>(Time::Now()) * 12, 100);

        // Scaled by the frame time: a direction of length 1 moves the star 300 units a second at
        // any frame rate.
        const Vector2 to = flier->AnchoredPosition() + joystick->Direction() * kFlierSpeed * Time::Delta();
        flier->SetAnchoredPosition(
            {Clamp(to.x, -kFlierReach.x, kFlierReach.x), Clamp(to.y, -kFlierReach.y, kFlierReach.y)});
    }
};

KAVEL_REGISTER(EffectsScene)

}  // namespace Sample

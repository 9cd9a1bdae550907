/*
 * Restarts a target object from a button or a timer, and sets its angle from a slider. The timer
 * advances in `Update`, while the GUI shows it and switches it on and off.
 */
#include "panels/preview/play_controul.h"

#include "engine/async/time.h"
#include "engine/base/application.h"
#include "engine/ui/gui/gui.h"
#include "framework/battle/timing/delays.h"

using namespace Engine;

KAVEL_REGISTER(play_controul)

namespace {

constexpr int kLabelFontSize = 18;
constexpr float kSameAngle = 1e-3f;

}  // namespace

void play_controul::Replay() {
    if (!taget) return;
    taget->SetActive(false);
    taget->SetActive(true);
    // Switching the object on again is not relied on to restart the delays, so each has its
    // `Start` invoked explicitly.
    for (const Ref<GDelay>& delay : taget->GetComponentsInChildren<GDelay>()) {
        delay->Invoke("Start", [delay] { delay->Start(); }, 0);
    }
}

void play_controul::Update() {
    if (!isloop) return;
    if (temptime_ < replaytime) {
        temptime_ += Time::Delta();
    } else {
        temptime_ = 0;
        Replay();
    }
}

void play_controul::OnGui() {
    const auto bottom = static_cast<float>(Application::Host().screenSize.y);
    GuiStyle label;
    label.textColor = Color::White();
    label.fontSize = kLabelFontSize;

    if (Gui::Button({5, bottom - 55, 100, 50}, "重播一次")) {
        isloop = false;
        Replay();
    }
    isloop = Gui::Toggle({140, bottom - 40, 120, 30}, isloop);
    Gui::Label({160, bottom - 40, 100, 30}, Format("自动重播{0}秒", replaytime), label);
    // The result is dropped, so this slider only displays the timer and cannot move it.
    Gui::Slider({140, bottom - 15, 120, 50}, temptime_, 0, replaytime);

    rotate1_ = Gui::Slider({300, bottom - 15, 200, 50}, rotate1_, 0, 360);
    // The tolerance avoids setting the rotation again in each pass. When it is set, the x and z
    // angles become 0.
    if (taget && std::abs(taget->GetTransform().EulerAngles().y - rotate1_) > kSameAngle) {
        taget->GetTransform().SetEulerAngles({0, rotate1_, 0});
    }
    Gui::Label({300, bottom - 40, 200, 50}, Format("目标旋转：{0}", ToInt(rotate1_)), label);
}

/*
 * Switches an object off and leaves a delayed call pending that switches it on again.
 * `InitCompData` ends in the virtual `ChangeGameTimeScale`, which makes that call, so starting a
 * delay and changing its speed take the same path.
 */
#include "framework/battle/timing/delays.h"

KAVEL_REGISTER(GDelay)
KAVEL_REGISTER(GDelayActive)

constexpr char kDelayedCall[] = "DelayFunc";

void GDelayBase::BeginDelay() {
    Owner().SetActive(false);
    InitCompData();
}

void GDelayBase::ChangeGameTimeScale(float gameTimeScale) {
    CancelInvoke(kDelayedCall);
    // Time so far must be counted at the old scale before the new one is stored. With a delay of 1
    // and 0.4 gone, 0.6 remains, which takes 1.2 seconds at a scale of 0.5. At 0 no call is
    // pending until the next change.
    UpdateTime();
    const double remaining = delayTime - Elapsed();
    if (remaining <= 0) return DelayFunc();
    GComp::ChangeGameTimeScale(gameTimeScale);
    if (gameTimeScale > 0) Invoke(kDelayedCall, [this] { DelayFunc(); }, remaining / gameTimeScale);
}

void GDelay::Start() {
    // Cleared first, since the override below would otherwise ignore the change of scale that
    // schedules the call.
    isDeal_ = false;
    BeginDelay();
}

void GDelay::ChangeGameTimeScale(float gameTimeScale) {
    if (!isDeal_) GDelayBase::ChangeGameTimeScale(gameTimeScale);
}

void GDelay::DelayFunc() {
    Owner().SetActive(true);
    isDeal_ = true;
}

void GDelayActive::OnEnable() {
    // The enable that `DelayFunc` causes uses up the flag; without it the delay would start over
    // each time it ended.
    if (!std::exchange(isSwitch_, false)) BeginDelay();
}

void GDelayActive::DelayFunc() {
    if (Owner().ActiveSelf()) return;  // No enable would follow to clear the flag.
    isSwitch_ = true;
    Owner().SetActive(true);
}

#pragma once

#include "framework/battle/timing/g_comp.h"

/// Keeps its own object switched off for a while. An inactive object has no frames, so the end is a delayed call.
class GDelayBase : public GComp {
public:
    float delayTime = 1;

    KAVEL_FIELDS(GDelayBase, delayTime)

    void ChangeGameTimeScale(float gameTimeScale) override;
    /// Ends the delay.
    virtual void DelayFunc() = 0;

protected:
    void BeginDelay();
};

/// Delays its object once, when it starts.
class GDelay : public GDelayBase {
public:
    /// May be called again, to delay the object once more.
    void Start() override;
    void ChangeGameTimeScale(float gameTimeScale) override;
    void DelayFunc() override;

private:
    bool isDeal_ = false;
};

/// Delays its object whenever that is switched on.
class GDelayActive : public GDelayBase {
public:
    void DelayFunc() override;

private:
    void OnEnable() override;

    bool isSwitch_ = false;  ///< The next enable is the end of the delay.
};

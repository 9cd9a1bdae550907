#pragma once

#include "framework/battle/timing/g_comp.h"

/// Destroys its object `lifetime` seconds after the component was created.
class GDestroy : public GComp {
public:
    float lifetime = 2;

    KAVEL_FIELDS(GDestroy, lifetime)

private:
    void OnCreate() override { InitCompData(); }
    void Update() override;
};

/// Switches its object off `time` seconds after each enable.
class GHide : public GComp {
public:
    float time = 1;

    KAVEL_FIELDS(GHide, time)

private:
    void OnEnable() override { InitCompData(); }
    void Update() override;
};

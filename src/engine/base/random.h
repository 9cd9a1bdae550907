#pragma once

#include "engine/base/math.h"

/// Random numbers for play, not for secrets. Different in every run. Main thread only.
namespace Engine::Random {

/// Both ends are included.
float Range(float min, float max);
/// `max` is excluded; an empty range gives `min`.
int Range(int min, int max);
Vector2 InsideUnitCircle();

}  // namespace Engine::Random

#pragma once

#include <cstdint>

#include "engine/base/math.h"

/// Random numbers for play, not for secrets. Different in every run unless seeded. Main thread only.
namespace Engine::Random {

void Seed(std::uint32_t seed);
/// Both ends are included.
float Range(float min, float max);
/// `max` is excluded; an empty range gives `min`.
int Range(int min, int max);
Vector2 InsideUnitCircle();

}  // namespace Engine::Random

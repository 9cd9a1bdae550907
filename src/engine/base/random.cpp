/*
 * Draws floats, integers and points in a disc from one shared generator, seeded on first use.
 */
#include "engine/base/random.h"

#include <random>

namespace Engine::Random {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator(std::random_device{}());
    return generator;
}

}  // namespace

float Range(float min, float max) {
    // 24 bits fit a float exactly, and dividing by the largest such value makes `max` reachable.
    return std::lerp(min, max, static_cast<float>(Generator()() >> 8) / static_cast<float>((1 << 24) - 1));
}

int Range(int min, int max) { return min < max ? std::uniform_int_distribution(min, max - 1)(Generator()) : min; }

Vector2 InsideUnitCircle() {
    const float angle = Range(0.f, 2 * kPi);
    // Area grows with the squared radius, so without the root points would crowd the centre.
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Range(0.f, 1.f));
}

}  // namespace Engine::Random

/*
 * Draws indexes by weight from one generator, seeded from the clock on first use. The plural form
 * repeats the single draw on its own copy of the weights, which it may therefore change.
 */
#include "framework/core/collections/random_helper.h"

#include <numeric>
#include <random>

#include "engine/base/date_time.h"

namespace Utils::RandomHelper {

int __RandomIndexByWeights(const std::vector<float>& weights) {
    static std::mt19937 randomSeed(static_cast<std::uint32_t>(Engine::DateTime::Now().Ticks()));
    const double sum = std::accumulate(weights.begin(), weights.end(), 0.0);
    if (!(sum > 0)) return -1;
    const double target = sum * (static_cast<double>(randomSeed()) / 0x1p32);
    double total = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // Strictly greater, so a weight of 0 is never picked: for weights 1, 0, 3 a target of 1.0
        // passes over both first entries and gives index 2.
        if ((total += weights[i]) > target) return static_cast<int>(i);
    }
    return -1;
}

std::vector<int> __RandomIndexesByWeight(int count, bool isUnique, std::vector<float> weights) {
    std::vector<int> picks;
    for (int i = 0; i < count; ++i) {
        const int pick = picks.emplace_back(__RandomIndexByWeights(weights));
        if (isUnique && pick >= 0) weights[pick] = 0;
    }
    return picks;
}

}  // namespace Utils::RandomHelper

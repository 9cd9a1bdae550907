#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/errors.h"

/// Weighted random choice: an entry's chance is its share of the sum of the weights. Main thread only.
namespace Utils::RandomHelper {

/// -1 when no weight is positive.
int __RandomIndexByWeights(const std::vector<float>& weights);
/// `count` picks in order. With `isUnique` an index is picked at most once, and -1 follows when none is left.
std::vector<int> __RandomIndexesByWeight(int count, bool isUnique, std::vector<float> weights);

/// The picked items, in the list's order and each at most once. Without weights every item weighs 1.
template <class T>
std::vector<T> RandomList(const std::vector<T>& list, int count, bool isUnique, std::vector<float> weightList = {}) {
    if (weightList.empty()) weightList.assign(list.size(), 1);
    std::vector<int> picks = __RandomIndexesByWeight(count, isUnique, std::move(weightList));
    std::ranges::sort(picks);
    std::vector<T> items;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (std::ranges::binary_search(picks, static_cast<int>(i))) items.push_back(list[i]);
    }
    return items;
}

/// Picks among the keys, with the values as weights.
template <class Dictionary>
std::vector<typename Dictionary::key_type> RandomDic(const Dictionary& dict, int count, bool isUnique) {
    std::vector<typename Dictionary::key_type> keys;
    std::vector<float> weights;
    for (const auto& [key, weight] : dict) {
        keys.push_back(key);
        weights.push_back(weight);
    }
    return RandomList(keys, count, isUnique, std::move(weights));
}

/// One item of a list, or one key of a dictionary of weights. Throws `InvalidOperationError` when there is none.
template <class Collection>
auto RandomOne(const Collection& collection) {
    const auto picked = [&] {
        if constexpr (requires { typename Collection::mapped_type; }) {
            return RandomDic(collection, 1, true);
        } else {
            return RandomList(collection, 1, true);
        }
    }();
    if (picked.empty()) throw Engine::InvalidOperationError("There is no element to pick");
    return picked.front();
}

}  // namespace Utils::RandomHelper

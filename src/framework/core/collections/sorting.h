#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

namespace Framework {

/// Negative puts the first element first, positive the second, and 0 has no preference.
template <class T>
using CompareRule = std::function<int(const T&, const T&)>;

/// The comparer that has no preference.
template <class T>
struct MyComparer {
    int Compare(const T&, const T&) const { return 0; }
};

namespace ListExtension {

/// The first answer of the rules that is not 0. Empty rules are skipped.
template <class T>
int __Sort(const T& a, const T& b, const std::vector<CompareRule<T>>& compare_rules) {
    for (const auto& rule : compare_rules) {
        if (const int order = rule ? rule(a, b) : 0; order != 0) return order;
    }
    return 0;
}

template <class List>
void SortListWithCompareRules(List& self, const auto&... compare_rules) {
    using T = std::iter_value_t<decltype(std::begin(self))>;
    const std::vector<CompareRule<T>> rules{CompareRule<T>(compare_rules)...};
    // A heap sort stays inside the list even when the rules contradict each other.
    const auto before = [&](const T& a, const T& b) { return __Sort(a, b, rules) < 0; };
    std::make_heap(std::begin(self), std::end(self), before);
    std::sort_heap(std::begin(self), std::end(self), before);
}

}  // namespace ListExtension

namespace ArrayExtension {

template <class Array>
Array& SortArrayWithCompareRules(Array& self, const auto&... compare_rules) {
    ListExtension::SortListWithCompareRules(self, compare_rules...);
    return self;
}

}  // namespace ArrayExtension
}  // namespace Framework

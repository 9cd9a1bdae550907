#pragma once

#include <cstdint>

/// `index` brought into 0 .. `count` - 1, for a count above 0.
constexpr int WrapAround(std::int64_t index, int count) { return static_cast<int>((index % count + count) % count); }

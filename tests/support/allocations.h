#pragma once

#include <cstddef>
#include <functional>

namespace Testing {

/// How often the calling thread allocates while `action` runs.
std::size_t CountAllocations(const std::function<void()>& action);

}  // namespace Testing

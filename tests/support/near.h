#pragma once

#include <gmock/gmock.h>

#include "engine/base/format.h"
#include "engine/base/math.h"

namespace Testing {

/// Matches a vector that lies within 0.001 of `expected`.
MATCHER_P(Near, expected, "is near " + Engine::ToText(expected)) {
    *result_listener << Engine::ToText(arg);
    return Engine::Length(arg - expected) < 1e-3f;
}

}  // namespace Testing
